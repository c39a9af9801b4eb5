// The basket's controller: the net's collision list from the match controller's balls, the
// motions, and the obstacles it switches on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/flow/SegmentLayout.h"
#include "game/opponents/BasketWrapperController.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/Random.h"
#include "tests/game/MatchFixture.h"

namespace swish {
namespace {

// Uses one basket from a small segment, laid by hand, so the controller is tried apart from the
// level table.
class BasketWrapperControllerTest : public testing::MatchFixture {
 protected:
  BasketWrapperControllerTest() {
    StartScene();
    basket = &SegmentLayout::Basket(
        fixture.scene.Instantiate(testing::TinySegment("segment"), Vec3(0.0f), IdentityRotation()));
    controller = basket->GetComponent<BasketWrapperController>();
  }
  std::string Motion() const { return basket->GetComponent<Animator>()->CurrentStateName(); }

  GameObject* basket = nullptr;
  BasketWrapperController* controller = nullptr;
};

TEST_F(BasketWrapperControllerTest, TheNetCollidesWithTheFirst18BallsOfTheMatch) {
  // One count below the limit of 18 and one above it.
  for (int balls : {15, 20}) {
    manager->setup.allBalls.clear();
    for (int i = 0; i < balls; ++i)
      manager->setup.allBalls.push_back(
          RefTo(fixture.scene.CreateGameObject("Ball").AddComponent<SphereCollider>()));
    GameObject& net = fixture.scene.CreateGameObject("Net");
    auto& cloth = net.AddComponent<Cloth>();
    GameObject& holder = fixture.scene.CreateGameObject("Basket");
    auto& basketController = holder.AddComponent<BasketWrapperController>();
    basketController.setup.basketNetCloth = RefTo(cloth);
    fixture.scene.Wake(net);
    fixture.scene.Wake(holder);
    // Drops earlier log lines, so the count below belongs to this basket alone.
    services.lines.lines.clear();
    Step();  // its Start

    const Cloth::SphereColliderPairs& pairs = cloth.setup.sphereColliders;
    // Walks the cloth's slots rather than the balls: with 15 balls the remaining slots must be
    // empty, with 20 the last two balls have no slot.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (i < static_cast<std::size_t>(balls))
        EXPECT_EQ(pairs[i].first, manager->setup.allBalls[i]) << balls << " balls, pair " << i;
      else
        EXPECT_FALSE(pairs[i].first) << balls << " balls, pair " << i;
      // Each ball takes the first half of a pair; the second half stays empty.
      EXPECT_FALSE(pairs[i].second);
    }
    // The warning comes once per basket, not once per ball left out, and only above 18.
    EXPECT_EQ(services.lines.lines.size(), balls > 18 ? 1u : 0u) << balls << " balls";
  }
  EXPECT_TRUE(services.lines.Contains("basket net: 20 balls, only the first 18 collide with it"));
}

TEST_F(BasketWrapperControllerTest, ARandomMotionReplacesTheOnePlaying) {
  std::set<std::string> chosen;
  for (std::uint64_t seed = 0; seed < 8; ++seed) {
    // Draws once to learn the outcome, then seeds again so the controller gets the same number.
    // This holds only while that draw is the first one the controller makes.
    Random::Seed(seed);
    const bool upDown = Random::Range(0, 2) == 1;  // the draw the controller makes next
    Random::Seed(seed);
    // Sets a known motion first, so a draw of up-down has to replace one already playing.
    controller->MakeBasketAnimationBackForward();
    controller->MakeRandomBasketAnimation();
    EXPECT_EQ(Motion(), upDown ? "basketmovingupdown" : "basketmoviinigbackforward");
    chosen.insert(Motion());
  }
  EXPECT_EQ(chosen.size(), 2u);
  controller->MakeBasketAnimationUpDown();
  EXPECT_EQ(Motion(), "basketmovingupdown") << "the last call wins";
}

TEST_F(BasketWrapperControllerTest, RandomObstaclesAreRotatingOnesAndStayOn) {
  std::set<std::string> on;
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    // Obstacles are never switched off between seeds, so the basket itself gathers the union of
    // the draws.
    Random::Seed(seed);
    controller->TurnOnRandomObstacle();
    controller->TurnOnRandomObstacle();
  }
  for (Transform* child : basket->transform().Children())
    if (child->gameObject().activeSelf()) on.insert(child->gameObject().name());
  EXPECT_EQ(on, (std::set<std::string>{"ObstacleRotatingSingle", "ObstacleRotatingDouble",
                                       "ObstacleRotatingBig"}));
  controller->TurnOnHumansObstacle();
  // A second call must leave the obstacle on rather than toggle it.
  controller->TurnOnHumansObstacle();
  EXPECT_TRUE(controller->setup.obstacleHumans->activeSelf());
}

}  // namespace
}  // namespace swish
