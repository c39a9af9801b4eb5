// The track's templates as the level designer set them up: every segment of every environment
// has the children the level build reads; a real ball falls through a real hoop's two sensor
// volumes in order, or meets its rim; the rotating obstacles really push a ball; the baskets
// sway; the blocker pair shows its figures a second apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/track/BlockerPair.h"
#include "content/track/Track.h"
#include "content/track/TrackGeometry.h"
#include "game/flow/SegmentLayout.h"
#include "game/opponents/BasketWrapperController.h"
#include "platform/animation/AnimationClip.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace swish {
namespace {

using testing::ContactRecorder;

// Checks the track's templates by laying single segments in a physics scene and watching what
// happens to them. The constructor fills `setup` with the templates and hangs recorders on the
// hoop's volumes. LaySegment then places one segment and points `basket` at its controller, which
// the obstacle and sway tests switch on. Contacts made while the scene is stepped land in the
// shared `fx.journal`, and the hoop tests read them back by name through Entries. RimCentre holds
// only for a segment placed by LaySegment.
class TrackContentTest : public ::testing::Test {
 protected:
  TrackContentTest() {
    // Twice the usual 9.81, so falls are short: a ball dropped 1.5 m takes about sqrt(3 / 19.62) =
    // 0.39 s. The times the tests advance by depend on this.
    fx.world().SetGravity(Vec3(0.0f, -19.62f, 0.0f));
    // The sensor volumes and the rim note every contact, as the throw's sensors would see it.
    SetUpTrack(fx.scene, setup, {.fitBasketSensors = [this](const BasketSensorVolumes& v) {
                 for (GameObject* volume : {&v.upperTrigger, &v.lowerTrigger, &v.rim})
                   volume->AddComponent<ContactRecorder>(fx.journal);
               }});
  }
  // A segment of the city's plain set laid as the race lays segment 0.
  GameObject& LaySegment() {
    GameObject& segment =
        fx.scene.Instantiate(setup.nygrounds_1[0], Vec3(0.0f, -0.38f, -6.0f), IdentityRotation());
    basket = SegmentLayout::Basket(segment).GetComponent<BasketWrapperController>();
    return segment;
  }
  // The z repeats the -6 at which LaySegment puts the segment, so the two must change together.
  // The height is a world height: the segment's own -0.38 is not added.
  Vec3 RimCentre() const { return Vec3(0.0f, track::kRimHeight, -6.0f + track::kBasketZ); }
  GameObject& Ball(const Vec3& at, const Vec3& velocity = Vec3(0.0f)) {
    GameObject& ball = fx.Ball("Ball", at, velocity);
    ball.GetComponent<SphereCollider>()->setup.radius = 0.14f;
    fx.scene.Wake(ball);
    return ball;
  }
  // Matches by prefix and keeps the order of the journal. An entry reads volume, kind of contact,
  // other object, as in "Rim:Collision:Ball", so a volume whose name merely began with "Rim" would
  // be counted too.
  std::vector<std::string> Entries(const std::string& of) const {
    std::vector<std::string> found;
    for (const std::string& e : fx.journal)
      if (e.starts_with(of)) found.push_back(e);
    return found;
  }

  testing::PhysicsFixture fx;
  GameManager::Setup setup;
  // Null until LaySegment runs, then the controller of the latest segment only. A test that
  // destroys its segment has to lay another before using this again.
  BasketWrapperController* basket = nullptr;
};

TEST_F(TrackContentTest, EverySegmentHasTheChildrenTheLevelBuildReads) {
  ASSERT_EQ(setup.environmentTemplates.size(), 6u);
  EXPECT_EQ(setup.numberOfExteriorTemplates, 4);
  for (const auto* set :
       {&setup.nygrounds_1, &setup.nygrounds_2, &setup.islandgrounds_1, &setup.islandgrounds_2,
        &setup.roofgrounds_1, &setup.roofgrounds_2, &setup.miamigrounds_1, &setup.miamigrounds_2,
        &setup.beachgrounds_1, &setup.beachgrounds_2}) {
    ASSERT_GE(set->size(), 2u);
    for (const ObjectTemplate& ground : *set) {
      GameObject& segment =
          fx.scene.Instantiate(ground, Vec3(0.0f, -0.38f, 26.0f), IdentityRotation());
      EXPECT_TRUE(segment.CompareTag("ground") || segment.CompareTag("cityblock")) << segment.tag();
      ASSERT_EQ(segment.transform().ChildCount(), SegmentLayout::kChildCount);
      // The aim point sits 12 m ahead of the segment's origin and 3.43 m above it: 26 + 12 = 38
      // and -0.38 + 3.43 = 3.05.
      EXPECT_LT(
          glm::distance(SegmentLayout::AimPoint(segment).Position(), Vec3(0.0f, 3.05f, 38.0f)),
          1e-4f);
      auto* controller = SegmentLayout::Basket(segment).GetComponent<BasketWrapperController>();
      ASSERT_NE(controller, nullptr);
      const auto& s = controller->setup;
      EXPECT_TRUE(s.basketNetCloth && s.basketMovementAnimator);
      for (const Ref<GameObject>& obstacle : {s.obstacleHumans, s.obstacleRotatingSingle,
                                              s.obstacleRotatingDouble, s.obstacleRotatingBig}) {
        ASSERT_TRUE(obstacle);
        EXPECT_FALSE(obstacle->activeSelf()) << obstacle->name() << " is off in the template";
      }
      fx.scene.Destroy(segment);
      fx.Step();
    }
  }
}

TEST_F(TrackContentTest, ABallFallingThroughTheHoopEntersTheUpperVolumeThenTheLowerOne) {
  LaySegment();
  fx.scene.Start();
  Ball(RimCentre() + Vec3(0.1f, 1.5f, -0.05f));
  fx.Advance(1.0);
  // Comparing the whole list also demands a single entry, so a ball that bounced back into the
  // volume would fail here.
  EXPECT_EQ(Entries("UpperTrigger"), std::vector<std::string>{"UpperTrigger:Trigger:Ball"});
  EXPECT_EQ(Entries("LowerTrigger"), std::vector<std::string>{"LowerTrigger:Trigger:Ball"});
  EXPECT_TRUE(Entries("Rim").empty());
  const auto upper = std::find(fx.journal.begin(), fx.journal.end(), "UpperTrigger:Trigger:Ball");
  const auto lower = std::find(fx.journal.begin(), fx.journal.end(), "LowerTrigger:Trigger:Ball");
  // Both iterators point into one journal, so the smaller is the earlier contact. A missing lower
  // entry would give end() and still pass, which the list comparison above rules out.
  EXPECT_LT(upper, lower);
}

TEST_F(TrackContentTest, ABallOnTheRimTouchesItAndNoSensorVolume) {
  LaySegment();
  fx.scene.Start();
  // Onto the front of the rim, just outside the ring's middle.
  Ball(RimCentre() + Vec3(0.0f, 1.0f, -track::kRimRadius - 0.06f));
  // The 1 m drop takes at most about 0.32 s, leaving a short while after the hit. A second
  // separate contact with the rim in that time would break the one-entry check.
  fx.Advance(0.6);
  EXPECT_EQ(Entries("Rim"), std::vector<std::string>{"Rim:Collision:Ball"});
  EXPECT_TRUE(Entries("UpperTrigger").empty());
}

TEST_F(TrackContentTest, ARotatingObstaclePushesABallInItsSweep) {
  // The pass with the obstacle off is the control: it shows that the ball stays put by itself, so
  // movement in the second pass comes from the arm.
  for (bool on : {false, true}) {
    GameObject& segment = LaySegment();
    if (on) basket->TurnOnRotatingSingleObstacle();
    fx.scene.Start();
    // Resting, weightless, on the circle the single arm's tip sweeps in front of the hoop.
    const Vec3 at = RimCentre() + Vec3(1.5f - 1.9f, 1.5f, -1.5f);
    GameObject& ball = Ball(at);
    ball.GetComponent<Rigidbody>()->setup.useGravity = false;
    fx.Advance(2.5);  // more than one turn
    const float moved = glm::distance(ball.transform().Position(), at);
    if (on)
      EXPECT_GT(moved, 0.5f) << "the arm swept the ball away";
    else
      EXPECT_LT(moved, 1e-3f) << "switched off, the obstacle is not there";
    // Both go before the next pass, so that its ball meets only its own segment.
    fx.scene.Destroy(segment);
    fx.scene.Destroy(ball);
    fx.Step();
  }
}

TEST_F(TrackContentTest, TheMotionsSwayTheHoopAroundItsRest) {
  struct Case {
    bool upDown;
    // Index into a Vec3: 1 is height, 2 is the direction along the track.
    int axis;
    float least, most;  // metres of the largest swing
  };
  for (const Case& c : {Case{true, 1, 0.4f, 0.8f}, Case{false, 2, 1.0f, 1.4f}}) {
    GameObject& segment = LaySegment();
    fx.scene.Start();
    if (c.upDown)
      basket->MakeBasketAnimationUpDown();
    else
      basket->MakeBasketAnimationBackForward();
    const Transform* hoop = FindByPath(segment.transform(), "Basket/Moving/Hoop");
    ASSERT_NE(hoop, nullptr);
    const Vec3 rest = RimCentre();
    float swing = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
      fx.Step();
      // Measures the farthest distance to either side of rest, not the full travel: a hoop moving
      // between -0.6 and +0.6 gives 0.6.
      swing = std::max(swing, std::abs(hoop->Position()[c.axis] - rest[c.axis]));
    }
    EXPECT_GT(swing, c.least);
    EXPECT_LT(swing, c.most);
    fx.scene.Destroy(segment);
    fx.Step();
  }
}

TEST_F(TrackContentTest, TheBlockerPairShowsItsSecondFigureASecondAfterTheFirst) {
  fx.scene.Start();
  GameObject& pair = fx.scene.Instantiate(MakeBlockerPairTemplate(), Vec3(-0.43f, 0.0f, 36.5f),
                                          IdentityRotation());
  EXPECT_TRUE(pair.CompareTag("blockerenemies"));
  GameObject& first = pair.transform().GetChild(0).gameObject();
  GameObject& second = pair.transform().GetChild(1).gameObject();
  EXPECT_FALSE(first.activeSelf() || second.activeSelf());
  fx.Step();  // the pair's first frame
  const double shown = fx.scene.time().GameTime();
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  while (!second.activeSelf()) fx.Step();
  // Activation is noticed only between frames, so the measured second may be off by up to one
  // frame.
  EXPECT_NEAR(fx.scene.time().GameTime() - shown, 1.0, testing::SceneFixture::kFrame);
}

}  // namespace
}  // namespace swish
