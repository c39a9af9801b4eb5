#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace swish::testing {
namespace {

using Journal = std::vector<std::string>;

class ContactTest : public PhysicsFixture, public ::testing::Test {};

// A thin trigger wall across the flight of a ball thrown straight at it, gravity off.
class TunnellingTest : public PhysicsFixture, public ::testing::TestWithParam<float> {};

TEST_P(TunnellingTest, ThinTriggerSeesEveryBallOnce) {
  const float speed = GetParam();
  Box("gate", Vec3(0, 0, 0), Vec3(0.2f, 2, 2), true);
  GameObject& ball = Ball("ball", Vec3(-3, 0, 0), Vec3(speed, 0, 0));
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  scene.Start();
  Advance(6.0 / speed + 0.1);
  EXPECT_GT(ball.transform().Position().x, 2.0f);
  EXPECT_EQ(journal, (Journal{"gate:Trigger:ball", "ball:Trigger:gate"}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, TunnellingTest,
                         ::testing::Values(2.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f));

// A hoop: the rim at height 0, an upper trigger in it and a lower one below it.
class HoopTest : public PhysicsFixture, public ::testing::TestWithParam<float> {
 protected:
  void BuildHoop() {
    Rim("rim", Vec3(0, 0, 0));
    Box("upper", Vec3(0, -0.05f, 0), Vec3(0.3f, 0.1f, 0.3f), true);
    Box("lower", Vec3(0, -0.35f, 0), Vec3(0.3f, 0.1f, 0.3f), true);
  }
};

TEST_P(HoopTest, BallThroughTheMiddleEntersUpperThenLowerAndTouchesNoRim) {
  BuildHoop();
  Ball("ball", Vec3(0, 1, 0), Vec3(0, -GetParam(), 0));
  scene.Start();
  Advance(1.0);
  EXPECT_EQ(journal, (Journal{"upper:Trigger:ball", "ball:Trigger:upper", "lower:Trigger:ball",
                              "ball:Trigger:lower"}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, HoopTest, ::testing::Values(0.0f, 5.0f, 12.0f, 25.0f));

TEST_F(ContactTest, BallOnTheRimCollidesOnceWithBothSidesAndBounces) {
  Rim("rim", Vec3(0, 0, 0));
  GameObject& ball = Ball("ball", Vec3(0.23f + 0.05f, 1.0f, 0), Vec3(0, -3, 0));
  ball.GetComponent<SphereCollider>()->setup.bounciness = 0.7f;
  scene.Start();
  float highestAfterHit = -10.0f;
  bool hit = false;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    hit = hit || !journal.empty();
    if (hit)
      highestAfterHit = std::max(highestAfterHit, ball.GetComponent<Rigidbody>()->velocity().y);
  }
  EXPECT_EQ(journal, (Journal{"rim:Collision:ball", "ball:Collision:rim"}));
  EXPECT_GT(highestAfterHit, 0.5f) << "the ball should spring back up off the rim";
  EXPECT_GT(ball.transform().Position().x, 0.3f) << "and away from the hoop's middle";
}

TEST_F(ContactTest, FastBallAtTheRimDoesNotPassUnseen) {
  Rim("rim", Vec3(0, 0, 0));
  GameObject& ball = Ball("ball", Vec3(0.23f, 2.0f, 0), Vec3(0, -25, 0));
  scene.Start();
  Advance(0.5);
  EXPECT_EQ(Count("ball:Collision:rim"), 1);
  EXPECT_GT(ball.transform().Position().y, -0.2f) << "stopped on the rim, not through it";
}

TEST_F(ContactTest, SwitchedOffColliderReportsAndBlocksNothing) {
  GameObject& floor = Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  GameObject& gate = Box("gate", Vec3(0, 1, 0), Vec3(4, 0.2f, 4), true);
  GameObject& ball = Ball("ball", Vec3(0, 2, 0));
  floor.GetComponent<BoxCollider>()->SetEnabled(false);
  gate.GetComponent<BoxCollider>()->SetEnabled(false);
  scene.Start();
  Advance(1.0);
  EXPECT_TRUE(journal.empty());
  EXPECT_LT(ball.transform().Position().y, -1.0f);
}

TEST_F(ContactTest, ColliderSwitchedBackOnCatchesAgain) {
  GameObject& floor = Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  auto& collider = *floor.GetComponent<BoxCollider>();
  GameObject& ball = Ball("ball", Vec3(0, 2, 0));
  collider.SetEnabled(false);
  scene.Start();
  Advance(0.2);
  collider.SetEnabled(true);
  Advance(1.5);
  EXPECT_EQ(journal, (Journal{"floor:Collision:ball", "ball:Collision:floor"}));
  EXPECT_NEAR(ball.transform().Position().y, 0.1f + kBallRadius, 0.02f);
}

TEST_F(ContactTest, TriggerMovedByItsTransformCatchesABall) {
  GameObject& gate = Box("gate", Vec3(5, 0, 0), Vec3(1, 0.2f, 1), true);
  Ball("ball", Vec3(0, 2, 0));
  scene.Start();
  Advance(0.1);
  EXPECT_TRUE(journal.empty());
  gate.transform().SetPosition(Vec3(0, 0, 0));  // into the ball's fall
  Advance(1.0);
  EXPECT_EQ(journal, (Journal{"gate:Trigger:ball", "ball:Trigger:gate"}));
}

TEST_F(ContactTest, TriggerUnderAMovingParentFollowsIt) {
  GameObject& basket = scene.CreateGameObject("basket");
  GameObject& gate = Box("gate", Vec3(0), Vec3(1, 0.2f, 1), true);
  gate.transform().SetParent(&basket.transform(), false);
  basket.transform().SetPosition(Vec3(3, 0, 0));
  Ball("ball", Vec3(0, 2, 0));
  scene.Start();
  Advance(0.1);
  basket.transform().SetPosition(Vec3(0, 0, 0));
  Advance(1.0);
  EXPECT_EQ(Count("gate:Trigger:ball"), 1);
}

TEST_F(ContactTest, EntriesReachTheBodyObjectOfAChildCollider) {
  // A figure: the body on the root, its box on a child.
  Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  GameObject& figure = Object("figure", Vec3(0, 1, 0));
  figure.AddComponent<Rigidbody>();
  GameObject& torso = Box("torso", Vec3(0), Vec3(0.4f, 0.4f, 0.4f));
  torso.transform().SetParent(&figure.transform(), false);
  scene.Start();
  Advance(1.5);
  EXPECT_EQ(journal,
            (Journal{"floor:Collision:torso", "torso:Collision:floor", "figure:Collision:floor"}));
  EXPECT_NEAR(figure.transform().Position().y, 0.1f + 0.2f, 0.02f);
}

// Destroys its own object on the first trigger entry, as a collected coin does.
class DestroyOnTrigger : public Component {
 public:
  void OnTriggerEnter(GameObject&) override { scene().Destroy(gameObject()); }
};

TEST_F(ContactTest, CallbacksMayDestroyAndSwitchOffWhatTheyTouch) {
  GameObject& coin = Box("coin", Vec3(0, 1, 0), Vec3(0.3f, 0.3f, 0.3f), true);
  coin.AddComponent<DestroyOnTrigger>();
  GameObject& coin2 = Box("coin2", Vec3(0, 0.5f, 0), Vec3(0.3f, 0.3f, 0.3f), true);
  coin2.AddComponent<DestroyOnTrigger>();
  Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  Ball("ball", Vec3(0, 2, 0));
  scene.Start();
  Advance(1.5);
  EXPECT_EQ(scene.Find("coin"), nullptr);
  EXPECT_EQ(scene.Find("coin2"), nullptr);
  EXPECT_EQ(Count("ball:Trigger:coin"), 1);
  EXPECT_EQ(Count("ball:Trigger:coin2"), 1);
  EXPECT_EQ(Count("ball:Collision:floor"), 1);
}

TEST_F(ContactTest, RestingContactIsOneEntry) {
  Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  Ball("ball", Vec3(0, 0.5f, 0));
  scene.Start();
  Advance(3.0);
  EXPECT_EQ(Count("ball:Collision:floor"), 1);
}

}  // namespace
}  // namespace swish::testing
