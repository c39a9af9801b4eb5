// The coin row of the cycle's second race in the game's scene: one row a build, 5 s after it,
// however many segments the track has and however often the menu is prepared meanwhile.
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/progress/DataManager.h"
#include "tests/game/GameServices.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish::testing {
namespace {

class CoinRowTest : public ::testing::Test {
 protected:
  CoinRowTest() {
    ResetGameStatics();
    BuildGameScene(game.scene);
    game.scene.Start();
    game.Step();
    manager = game.scene.FindWithTag("gamemanager")->GetComponent<GameManager>();
    data = game.scene.FindWithTag("datamanager")->GetComponent<DataManager>();
  }
  ~CoinRowTest() override { ResetGameStatics(); }

  // Coins laid by the builds of the second race of the cycle, `builds` menus in a row.
  std::size_t CoinsAfterBuilds(int builds) {
    data->SetLevel(2);
    data->SetSubLevelPassedCount(1);
    for (int i = 0; i < builds; ++i) {
      manager->GoToMenuUI();
      game.Advance(1.0);
    }
    game.Advance(5.0);
    return game.scene.FindGameObjectsWithTag("coin").size();
  }

  GameServices services;
  SceneFixture game{services.services()};
  GameManager* manager = nullptr;
  DataManager* data = nullptr;
};

TEST_F(CoinRowTest, EachBuildLaysOneRowAndAFreshBuildReplacesIt) {
  const std::size_t row = CoinsAfterBuilds(1);
  EXPECT_GT(row, 3u) << "a row of coins along the arc";
  EXPECT_EQ(CoinsAfterBuilds(1), row) << "the next build clears the row and lays its own";
  EXPECT_EQ(CoinsAfterBuilds(3), row) << "builds within 5 s of each other lay one row";
}

}  // namespace
}  // namespace swish::testing
