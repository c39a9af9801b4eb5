// The player's place beside the race's score, in the game's own scene over a scripted race:
// baskets rank the five racers, a tie goes to whoever scored first, and the badge follows every
// rival's score as well as the player's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/ui/RacePlace.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "tests/content/GameSceneTest.h"

namespace swish::testing {
namespace {

class PlaceBadgeTest : public GameSceneTest {
 protected:
  PlaceBadgeTest() { badge = fx.scene.Find("PlaceBadge")->GetComponent<RacePlace>(); }

  void StartRace() {
    manager->StartGame();
    PutAwayOpponentsBalls();  // only the script scores
    fx.Step();
  }
  // A basket, as the sensors resolve one: both flags up, then the scorer's check.
  void PlayerScores() {
    PlayerController::isFirstCollided = PlayerController::isSecondCollided = true;
    player->CheckIfBothCollided();
    PlayerController::isFirstCollided = PlayerController::isSecondCollided = false;
    fx.Step();
  }
  void RivalScores(std::size_t i) {
    EnemyController::isFirstCollided = EnemyController::isSecondCollided = true;
    manager->setup.enemies.at(i)->GetComponent<EnemyController>()->CheckIfBothCollided();
    EnemyController::isFirstCollided = EnemyController::isSecondCollided = false;
    fx.Step();
  }
  std::string Shown() const { return badge->setup.label->text(); }

  RacePlace* badge = nullptr;
};

TEST_F(PlaceBadgeTest, ThePlaceFollowsEveryScoreAndATieGoesToWhoScoredFirst) {
  StartRace();
  ASSERT_TRUE(badge->gameObject().activeInHierarchy()) << "on the race's screen";
  EXPECT_EQ(Shown(), "1st") << "nobody has scored";

  struct Step {
    int scorer;  // -1 the player, else the rival's index
    const char* shown;
  };
  const std::vector<Step> race{
      {0, "2nd"},                // rival 0 leads, 1-0
      {-1, "2nd"},               // 1-1: rival 0 got there first
      {1, "2nd"},                // rival 1 also has 1, after the player
      {2, "2nd"},  {-1, "1st"},  // 2 against 1s
      {0, "1st"},                // rival 0 reaches 2 after the player
      {0, "2nd"},                // 3-2
      {1, "2nd"},                // rival 1 reaches 2 after the player
      {3, "2nd"},  {3, "2nd"},   // rival 3 reaches 2 after the player too
      {3, "3rd"},                // 3 against the player's 2
      {1, "4th"},  {2, "4th"},   // rival 2 reaches 2 after the player
      {2, "5th"},                // four rivals on 3, the player on 2
      {-1, "5th"},               // 3, later than all of them
  };
  for (std::size_t k = 0; k < race.size(); ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    if (race[k].scorer < 0)
      PlayerScores();
    else
      RivalScores(std::size_t(race[k].scorer));
    EXPECT_EQ(Shown(), race[k].shown);
  }
  EXPECT_EQ(badge->setup.label->setup.color, badge->setup.otherColor);

  // The next race starts everyone from nothing.
  manager->GameOverGoToMenu();
  fx.Step();
  StartRace();
  EXPECT_EQ(Shown(), "1st");
  EXPECT_EQ(badge->setup.label->setup.color, badge->setup.leadingColor);
}

TEST(RacePlaceText, OrdinalsFromFirstToFifth) {
  EXPECT_EQ(RacePlace::PlaceText(1), "1st");
  EXPECT_EQ(RacePlace::PlaceText(2), "2nd");
  EXPECT_EQ(RacePlace::PlaceText(3), "3rd");
  EXPECT_EQ(RacePlace::PlaceText(4), "4th");
  EXPECT_EQ(RacePlace::PlaceText(5), "5th");
}

}  // namespace
}  // namespace swish::testing
