// The coin row: eleven coins along an arc over the last standing point, each paying one coin the
// first time a player's ball flies through it, with a haptic pulse while haptics are on.
#include <gtest/gtest.h>

#include "game/player/BallPoolingController.h"
#include "game/player/CoinController.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/player/ThrowFixture.h"

namespace swish::testing {
namespace {

class CoinTest : public ThrowFixture {
 protected:
  CoinTest() {
    StartMatch();
    GameManager::currentBasketPositions = {Vec3(0, 3.05f, 6), Vec3(0, 3.05f, 38),
                                           Vec3(0, 3.05f, 70), Vec3(0, 3.05f, 102)};
    GameManager::playerPositions = {Vec3(0, 0, 0), Vec3(0, 0, 30.5f), Vec3(0, 0, 61),
                                    Vec3(0, 0, 91.5f)};
  }
  std::vector<CoinController*> Coins() const {
    std::vector<CoinController*> coins;
    for (GameObject* coin : fixture.scene.FindGameObjectsWithTag("coin"))
      coins.push_back(coin->GetComponent<CoinController>());
    return coins;
  }
  // Launches `ball` along the row's arc: from its first coin with the arc's velocity.
  void FlyAlongTheRow(GameObject& ball) {
    const Vec3 origin(0.0f, 2.0f, 91.5f);
    const Vec3 velocity(0.0f, 3.05f * 4.2f, 102.0f - 91.5f);
    ball.GetComponent<BallPoolingController>()->ActivateBall(origin);
    ball.GetComponent<Rigidbody>()->SetVelocity(velocity);
    Advance(1.2);
  }
};

TEST_F(CoinTest, ARowOfElevenAlongTheArcPaysOncePerCoinAPlayersBallFliesThrough) {
  data->SetGemCount(5);
  player->InitCoins();
  const std::vector<CoinController*> coins = Coins();
  ASSERT_EQ(coins.size(), 11u);
  EXPECT_EQ(coins.front()->transform().Position(), Vec3(0.0f, 2.0f, 91.5f));
  EXPECT_NEAR(coins.back()->transform().Position().z, 91.5f + 10.5f, 1e-4f);  // 1 s of flight

  GameObject enemyBall(fixture.scene, "EnemyBall");
  enemyBall.SetTag("enemyball");
  coins[4]->OnTriggerEnter(enemyBall);
  EXPECT_EQ(data->GetGemCount(), 5) << "opponents' balls collect nothing";

  FlyAlongTheRow(rig->Ball(0));
  EXPECT_EQ(data->GetGemCount(), 16);
  EXPECT_EQ(services.haptics.Count(HapticPulse::LightImpact), 11);
  for (CoinController* coin : coins) {
    EXPECT_FALSE(coin->IsActive());
    EXPECT_FALSE(coin->setup.coin->activeSelf());
    EXPECT_TRUE(coin->setup.particleObject->IsPlaying());
  }
  FlyAlongTheRow(rig->Ball(1));
  EXPECT_EQ(data->GetGemCount(), 16) << "a collected coin pays nothing more";
  EXPECT_EQ(services.haptics.Count(HapticPulse::LightImpact), 11);
}

TEST_F(CoinTest, WithHapticsOffACoinStillPaysAndSparkles) {
  GameManager::tapticStatus = false;
  player->InitCoins();
  player->InitCoins();  // a second row at the same places
  ASSERT_EQ(Coins().size(), 22u);
  FlyAlongTheRow(rig->Ball(0));
  EXPECT_EQ(data->GetGemCount(), 22);
  EXPECT_EQ(services.haptics.Count(HapticPulse::LightImpact), 0);
}

TEST_F(CoinTest, AShortArcPlacesTheRestWhereEarlierArcsLeftTheirPoints) {
  GameManager::currentBasketPositions[3] = Vec3(0.0f, 0.0f, 102.0f);  // no upward speed
  player->InitCoins();
  const std::vector<CoinController*> coins = Coins();
  ASSERT_EQ(coins.size(), 11u);
  // 2 - 9.81 t^2 is below 0 from t = 0.5: points 0 to 5; the rest were never written.
  for (std::size_t i = 6; i < 11; ++i) EXPECT_EQ(coins[i]->transform().Position(), Vec3(0.0f));
}

}  // namespace
}  // namespace swish::testing
