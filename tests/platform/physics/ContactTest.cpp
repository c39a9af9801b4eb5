/*
 * Sends balls at triggers, boxes and rims and checks which contact entries arrive, how often and
 * in what order. Each test builds its objects with the fixture, starts the scene, lets it run and
 * then reads the shared journal. Comparing the whole journal also proves that nothing else was
 * touched, while Count looks at one line and ignores order. Positions and velocities show whether
 * a contact really blocked the ball or let it through.
 */
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <gtest/gtest.h>

#include <ostream>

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
  // From x = -3 the ball needs 6 / speed seconds to reach +3, and the extra 0.1 s is slack. At 25
  // it overlaps the gate for only (0.2 + 0.24) / 25, about 0.018 s.
  Advance(6.0 / speed + 0.1);
  EXPECT_GT(ball.transform().Position().x, 2.0f);
  EXPECT_EQ(journal, (Journal{"gate:Trigger:ball", "ball:Trigger:gate"}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, TunnellingTest,
                         ::testing::Values(2.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f));

// A hoop: the rim at height 0, an upper trigger in it and a lower one below it.
class HoopTest : public PhysicsFixture, public ::testing::TestWithParam<float> {
 protected:
  // The upper box spans heights -0.1 to 0 and the lower one -0.4 to -0.3. A ball of radius 0.12
  // therefore meets them with its centre at 0.12 and at -0.18, a gap it crosses in 0.012 s at
  // speed 25, and the order must still hold.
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
  // A touch of the rim would add Collision lines, so this comparison covers the rim as well.
  EXPECT_EQ(journal, (Journal{"upper:Trigger:ball", "ball:Trigger:upper", "lower:Trigger:ball",
                              "ball:Trigger:lower"}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, HoopTest, ::testing::Values(0.0f, 5.0f, 12.0f, 25.0f));

TEST_F(ContactTest, BallOnTheRimCollidesOnceWithBothSidesAndBounces) {
  Rim("rim", Vec3(0, 0, 0));
  // The centre lies 0.05 farther out than a hit straight on the rim at 0.23, so the bounce pushes
  // the ball outwards as well as up.
  GameObject& ball = Ball("ball", Vec3(0.23f + 0.05f, 1.0f, 0), Vec3(0, -3, 0));
  ball.GetComponent<SphereCollider>()->setup.bounciness = 0.7f;
  scene.Start();
  // Stays at -10 if no contact comes, which makes the bounce check fail too.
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

// Makes any contact combined through Bullet's global callback completely dead, so a rebound can
// only come from the world's own combination.
btScalar NoBounce(const btCollisionObject*, const btCollisionObject*) { return 0; }

TEST_F(ContactTest, BouncinessIsCombinedByTheWorldAloneAndBulletsGlobalsStayAsTheyWere) {
  // Another Bullet world in the program relies on the program-wide combination it set.
  const CalculateCombinedCallback before = gCalculateCombinedRestitutionCallback;
  gCalculateCombinedRestitutionCallback = &NoBounce;
  Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  GameObject& ball = Ball("ball", Vec3(0, 1, 0));
  ball.GetComponent<SphereCollider>()->setup.bounciness = 0.8f;
  scene.Start();
  float highestRise = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    highestRise = std::max(highestRise, ball.GetComponent<Rigidbody>()->velocity().y);
  }
  const CalculateCombinedCallback after = gCalculateCombinedRestitutionCallback;
  // The global outlives this test, so it is put back before the checks; tests that run later in
  // the process must not inherit NoBounce.
  gCalculateCombinedRestitutionCallback = before;
  EXPECT_EQ(after, &NoBounce);
  // With gravity at 9.8 the ball falls 0.78 to its contact height of 0.22 and lands at about 3.9;
  // a bounciness of 0.8 returns about 3.1, while NoBounce would return nothing.
  EXPECT_GT(highestRise, 2.0f) << "the bouncier surface decides: the ball springs back up";
}

TEST_F(ContactTest, FastBallAtTheRimDoesNotPassUnseen) {
  Rim("rim", Vec3(0, 0, 0));
  GameObject& ball = Ball("ball", Vec3(0.23f, 2.0f, 0), Vec3(0, -25, 0));
  scene.Start();
  Advance(0.5);
  EXPECT_EQ(Count("ball:Collision:rim"), 1);
  // A ball that slipped past would be more than 10 below the rim after half a second at this
  // speed.
  EXPECT_GT(ball.transform().Position().y, -0.2f) << "stopped on the rim, not through it";
}

// The ways a collider leaves the world, before the ball gets there or from the callback of an
// entry earlier in the same step.
enum class Leave { Disabled, Destroyed, ObjectDeactivated, ObjectDestroyed };

struct LeaveCase {
  // Also serves as the gtest parameter name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  Leave how;
  bool inCallback;  // from the entry of a trigger that the ball meets in the same step
  bool ballsOwn;    // the ball's collider leaves, rather than the gate's and the floor's
};

// gtest finds this overload by argument-dependent lookup and prints the name for a failing case,
// not the raw bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

// The first two ways take only the collider and leave its object in the scene; the last two take
// the whole object.
void MakeLeave(Scene& scene, Collider& collider, Leave how) {
  switch (how) {
    case Leave::Disabled:
      collider.SetEnabled(false);
      break;
    case Leave::Destroyed:
      scene.Destroy(collider);
      break;
    case Leave::ObjectDeactivated:
      collider.gameObject().SetActive(false);
      break;
    case Leave::ObjectDestroyed:
      scene.Destroy(collider.gameObject());
      break;
  }
}

// Makes the given colliders leave on its first trigger entry.
class LeaveOnEntry : public Component {
 public:
  // While this is empty an entry does nothing, which is how the cases that leave before the first
  // step keep the callback idle.
  std::vector<Collider*> leaving;
  Leave how = Leave::Disabled;
  void OnTriggerEnter(GameObject&) override {
    for (Collider* c : leaving) MakeLeave(scene(), *c, how);
    // A later entry must not reach for these pointers again, since what they point to may have
    // been destroyed.
    leaving.clear();
  }
};

class ColliderThatLeftTest : public PhysicsFixture, public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ColliderThatLeftTest, ReportsAndBlocksNothing) {
  const LeaveCase& c = GetParam();
  // The sensor and the gate overlap exactly, so the ball enters both in one step, the sensor's
  // entry first; the floor would stop the ball.
  GameObject& sensor = Box("sensor", Vec3(0, 1, 0), Vec3(4, 0.2f, 4), true);
  GameObject& gate = Box("gate", Vec3(0, 1, 0), Vec3(4, 0.2f, 4), true);
  GameObject& floor = Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  GameObject& ball = Ball("ball", Vec3(0, 2, 0));
  std::vector<Collider*> leaving{gate.GetComponent<BoxCollider>(),
                                 floor.GetComponent<BoxCollider>()};
  if (c.ballsOwn) leaving = {ball.GetComponent<SphereCollider>()};
  auto& leaver = sensor.AddComponent<LeaveOnEntry>();
  leaver.how = c.how;
  scene.Start();
  // Both branches run after Start, so the colliders leave a scene that has already started.
  if (c.inCallback)
    leaver.leaving = leaving;
  else
    for (Collider* collider : leaving) MakeLeave(scene, *collider, c.how);
  Advance(1.0);
  // Drops only the lines the sensor wrote itself: "ball:Trigger:sensor" contains the word too, but
  // not at position 0.
  std::erase_if(journal, [](const std::string& line) { return line.find("sensor") == 0; });
  // The ball still gets its side of the sensor's entry when its own collider leaves inside that
  // callback. It gets none only if its collider left before the first step.
  const Journal sensed = c.ballsOwn && !c.inCallback ? Journal{} : Journal{"ball:Trigger:sensor"};
  EXPECT_EQ(journal, sensed);
  // A floor that still blocked would hold the ball at 0.1 + 0.12 = 0.22.
  EXPECT_LT(ball.transform().Position().y, -1.0f) << "through the floor";
}

// The ball's own collider leaves only by itself, never with its object, because the test reads the
// ball's transform at the end.
INSTANTIATE_TEST_SUITE_P(
    Ways, ColliderThatLeftTest,
    ::testing::Values(LeaveCase{"Disabled", Leave::Disabled, false, false},
                      LeaveCase{"Destroyed", Leave::Destroyed, false, false},
                      LeaveCase{"ObjectDeactivated", Leave::ObjectDeactivated, false, false},
                      LeaveCase{"ObjectDestroyed", Leave::ObjectDestroyed, false, false},
                      LeaveCase{"DisabledInACallback", Leave::Disabled, true, false},
                      LeaveCase{"DestroyedInACallback", Leave::Destroyed, true, false},
                      LeaveCase{"ObjectDeactivatedInACallback", Leave::ObjectDeactivated, true,
                                false},
                      LeaveCase{"ObjectDestroyedInACallback", Leave::ObjectDestroyed, true, false},
                      LeaveCase{"BallsOwnDisabled", Leave::Disabled, false, true},
                      LeaveCase{"BallsOwnDestroyed", Leave::Destroyed, false, true},
                      LeaveCase{"BallsOwnDisabledInACallback", Leave::Disabled, true, true},
                      LeaveCase{"BallsOwnDestroyedInACallback", Leave::Destroyed, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContactTest, ColliderSwitchedBackOnCatchesAgain) {
  GameObject& floor = Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  auto& collider = *floor.GetComponent<BoxCollider>();
  GameObject& ball = Ball("ball", Vec3(0, 2, 0));
  collider.SetEnabled(false);
  scene.Start();
  // In 0.2 s the ball falls only about 0.2 from height 2, so it is still well above the floor when
  // the collider returns.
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
  // Only the parent moves; the gate must come under the ball at x = 0 through its inherited pose.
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
  // Passing false keeps the local offset of zero, so the torso is centred on the figure at height
  // 1 and does not stay at the world's origin.
  torso.transform().SetParent(&figure.transform(), false);
  scene.Start();
  Advance(1.5);
  // The floor is told of the torso, the object with the collider, and not of the figure. The
  // figure hears of the floor in addition, because it holds the body.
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
  // The coin destroys itself in its own callback, yet the ball must still receive its side of the
  // same contact.
  EXPECT_EQ(Count("ball:Trigger:coin"), 1);
  EXPECT_EQ(Count("ball:Trigger:coin2"), 1);
  EXPECT_EQ(Count("ball:Collision:floor"), 1);
}

TEST_F(ContactTest, RestingContactIsOneEntry) {
  Box("floor", Vec3(0, 0, 0), Vec3(4, 0.2f, 4));
  Ball("ball", Vec3(0, 0.5f, 0));
  scene.Start();
  Advance(3.0);
  // Touching the floor for many steps must not repeat the entry.
  EXPECT_EQ(Count("ball:Collision:floor"), 1);
}

}  // namespace
}  // namespace swish::testing
