// The opponents' aim through real physics, in the game's own scene: level 1's track (no
// motions, no obstacles) for the race rivals, the duel's one basket for the boss. A throw counts
// as scored when the basket's sensors score it for its thrower.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "content/opponents/OpponentLayout.h"
#include "game/flow/GameManager.h"
#include "game/opponents/EnemyAim.h"
#include "game/opponents/EnemyController.h"
#include "game/player/BallPoolingController.h"
#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/GameServices.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish {
namespace {

class AimedThrowTest : public ::testing::Test {
 protected:
  ~AimedThrowTest() override { testing::ResetGameStatics(); }

  // The game's scene with the level the store holds next built behind the menu.
  void BuildLevel(bool duel) {
    testing::ResetGameStatics();
    BuildGameScene(fixture.scene);
    fixture.scene.FindWithTag("datamanager")->GetComponent<DataManager>()->SetVersusMode(duel);
    fixture.scene.Start();
    fixture.Step();
    manager = fixture.scene.FindWithTag("gamemanager")->GetComponent<GameManager>();
    GameManager::gameStarted = true;  // the sensors count
  }

  EnemyController& Opponent(std::size_t index) const {
    return *manager->setup.enemies.at(index)->GetComponent<EnemyController>();
  }

  // One throw of `enemy` standing at `standAt`, at basket `basket`, with the vertical factor k,
  // launched as the opponent launches its balls; whether the sensors scored it.
  bool Throw(EnemyController& enemy, const Vec3& standAt, std::size_t basket, float k) {
    enemy.ResetEnemy();
    enemy.ResetBalls();
    GameObject& holder = *enemy.setup.playerWrapper;
    holder.SetActive(true);
    holder.transform().SetPosition(standAt);
    fixture.Step();
    const Vec3 v = AimVelocity(enemy.transform().Position(),
                               GameManager::currentBasketPositions.at(basket), k);
    GameObject& ball = *enemy.setup.balls[0];
    ball.GetComponent<BallPoolingController>()->ActivateBall(
        enemy.setup.ballThrowPosition->transform().Position());
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetVelocity(v);
    // Until the sensors score it, or it falls away under the hoop, or two seconds at the most.
    for (int frame = 0; frame < 120; ++frame) {
      fixture.Step();
      if (enemy.GetSuccessfullThrowCount() > 0) return true;
      if (ball.transform().Position().y < 1.5f && body.velocity().y < 0.0f) return false;
    }
    return false;
  }

  testing::GameServices services;
  testing::SceneFixture fixture{services.services()};
  GameManager* manager = nullptr;
};

// The rivals' factors, the aimed one first; the boss throws 1 to 3 when it does not aim.
const std::vector<float> kRaceFactors{kAimedFactor, 0, 1, 2, 3, 4};
const std::vector<float> kDuelFactors{kAimedFactor, 1, 2, 3};

TEST_F(AimedThrowTest, RivalsScoreTheirAimedThrowsFromEveryLaneAndStandingPoint) {
  BuildLevel(false);
  ASSERT_EQ(GameManager::currentBasketPositions.size(), 4u);
  for (const float k : kRaceFactors) {
    int scored = 0, thrown = 0;
    for (std::size_t lane = 0; lane < opponents::kRaceLanes.size(); ++lane)
      for (std::size_t point = 0; point < 4; ++point) {
        const Vec3 at(opponents::kRaceLanes[lane], 0.0f, GameManager::playerPositions[point].z);
        const bool in = Throw(Opponent(lane), at, point, k);
        scored += in;
        ++thrown;
        if (k == kAimedFactor && !in)
          std::printf("aimed throw missed: lane x %.0f, standing point %zu\n", double(at.x), point);
      }
    std::printf("race k = %.1f: %d of %d scored\n", double(k), scored, thrown);
    if (k == kAimedFactor) {
      EXPECT_GE(scored, thrown * 9 / 10);
    }
  }
}

TEST_F(AimedThrowTest, TheBossScoresItsAimedThrowsFromEveryStation) {
  BuildLevel(true);
  ASSERT_EQ(GameManager::currentBasketPositions.size(), 1u);
  EnemyController& boss = *manager->setup.versusEnemyController;
  for (const float k : kDuelFactors) {
    int scored = 0, thrown = 0;
    for (const Vec3& station : manager->GetVersusModePlayerPositions()) {
      const bool in = Throw(boss, Vec3(opponents::kDuelLane, 0.0f, station.z), 0, k);
      scored += in;
      ++thrown;
      if (k == kAimedFactor) {
        EXPECT_TRUE(in) << "station z " << station.z;  // 3 of 3: over 90 %
      }
    }
    std::printf("duel k = %.1f: %d of %d scored\n", double(k), scored, thrown);
  }
}

}  // namespace
}  // namespace swish
