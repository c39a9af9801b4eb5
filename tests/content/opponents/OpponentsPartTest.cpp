// The opponents as the game's scene sets them up: four rivals on their lanes and the bigger duel
// boss, each with its own three balls numbered for the sensors, dressed and named by the level
// build, shown from behind a placeholder when a level starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/GameScene.h"
#include "content/opponents/OpponentLayout.h"
#include "game/flow/GameManager.h"
#include "game/opponents/BotNicknames.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyWrapperController.h"
#include "game/player/BallPoolingController.h"
#include "game/player/PlayerController.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "tests/game/GameServices.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish {
namespace {

// These tests build the full game scene, run it one frame behind the menu, and read the opponents'
// wiring out of the game manager's setup lists. The lists are tied by index: entries 0 to 3 of the
// enemies are the race rivals, matched by the four wrappers, and entry 4 is the duel boss. gtest
// makes a new fixture for each test, so each starts from its own scene. The game's static state
// would outlive that scene, so it is reset on both sides of a test. The first three tests only
// inspect the built scene; the last switches the holders on and advances time.
class OpponentsPartTest : public ::testing::Test {
 protected:
  OpponentsPartTest() {
    testing::ResetGameStatics();
    BuildGameScene(fixture.scene);
    fixture.scene.Start();
    fixture.Step();  // the menu, with the first race built behind it
    manager = fixture.scene.FindWithTag("gamemanager")->GetComponent<GameManager>();
  }
  // A destructor's body runs before the members are destroyed, so the statics are reset while the
  // scene and its services still exist.
  ~OpponentsPartTest() override { testing::ResetGameStatics(); }

  // Index 4 gives the boss. The call to at() throws on an index past the list, so a short list
  // fails the test instead of reading outside it.
  EnemyController& Thrower(std::size_t i) const {
    return *manager->setup.enemies.at(i)->GetComponent<EnemyController>();
  }

  // The services are declared before the fixture because its initializer uses them; in reverse
  // order of destruction, they also outlive the scene.
  testing::GameServices services;
  testing::SceneFixture fixture{services.services()};
  GameManager* manager = nullptr;
};

TEST_F(OpponentsPartTest, FourRivalsOnTheirLanesAndTheBossEachWithItsOwnNumberedBalls) {
  const GameManager::Setup& s = manager->setup;
  ASSERT_EQ(s.enemies.size(), 5u);
  ASSERT_EQ(s.enemyWrappers.size(), 4u);
  EXPECT_EQ(s.versusEnemyController.get(), &Thrower(4)) << "the boss is listed last";
  // Five opponents with three balls each take 15 of these places, which leaves 3 for other balls.
  EXPECT_LE(s.allBalls.size(), 18u) << "a net follows 18 balls at most";

  for (std::size_t i = 0; i < s.enemies.size(); ++i) {
    SCOPED_TRACE(i);
    EnemyController& thrower = Thrower(i);
    const bool boss = i == 4;
    GameObject& holder = *thrower.setup.playerWrapper;
    const float lane = boss ? opponents::kDuelLane : opponents::kRaceLanes[i];
    EXPECT_EQ(thrower.setup.enemyInitialPos, Vec3(lane, 0.0f, 0.0f));
    EXPECT_EQ(holder.transform().Position(), thrower.setup.enemyInitialPos);
    // Only the rivals have an entry in enemyWrappers, so index 4 must not be read there; the
    // boss's own holder takes its place.
    const GameObject* raceHolder = boss ? &holder : &s.enemyWrappers[i]->gameObject();
    EXPECT_EQ(&holder, raceHolder);
    EXPECT_EQ(thrower.setup.gameManager.get(), manager) << "wired, not looked up";
    EXPECT_TRUE(thrower.transform().IsChildOf(holder.transform())) << "it moves with its holder";
    // The aimed throw flies one second: throw point and aim height tied by the layout.
    const float over = thrower.setup.ballThrowPosition->transform().Position().y;
    EXPECT_NEAR(over, boss ? opponents::kBossThrowPointHeight : opponents::kThrowPointHeight,
                1e-5f);
    EXPECT_NEAR(thrower.transform().Position().y, opponents::ThrowerHeight(over), 1e-5f);
    EXPECT_GE(thrower.setup.humanMesh->materials().size(), 3u);

    ASSERT_EQ(thrower.setup.balls.size(), 3u);
    for (const Ref<GameObject>& ball : thrower.setup.balls) {
      EXPECT_EQ(ball->tag(), "enemyball");
      const auto* pooled = ball->GetComponent<BallPoolingController>();
      ASSERT_NE(pooled, nullptr);
      // Looking the thrower up from the ball's id also catches an id shared between opponents: the
      // lookup gives one owner, so the other opponent's check would fail.
      EXPECT_EQ(manager->GetEnemyById(pooled->GetBallId()), &thrower.gameObject());
      EXPECT_FALSE(pooled->setup.collider->enabled()) << "resting until thrown";
      EXPECT_NE(std::find(s.allBalls.begin(), s.allBalls.end(), pooled->setup.collider),
                s.allBalls.end())
          << "the nets know it";
      EXPECT_FALSE(ball->transform().IsChildOf(holder.transform()))
          << "a flying ball must not jump with its holder";
    }
  }
  // LossyScale includes the parents' scales, so the boss may get its size from the mesh or from an
  // object above it.
  const float raceHeight = Thrower(0).setup.humanMesh->transform().LossyScale().y;
  EXPECT_GT(Thrower(4).setup.humanMesh->transform().LossyScale().y, 1.2f * raceHeight);
}

TEST_F(OpponentsPartTest, TheRivalsBallsArePlainerThanThePlayersAndLeaveNoTrail) {
  PlayerController& player = *fixture.scene.FindWithTag("player")->GetComponent<PlayerController>();
  std::vector<const Material*> playersLooks;
  for (const Ref<GameObject>& ball : player.setup.balls) {
    const auto* pooled = ball->GetComponent<BallPoolingController>();
    ASSERT_NE(pooled->setup.ballParticles.get(), nullptr) << "the player's balls trail";
    EXPECT_GT(pooled->setup.ballParticles->setup.ratePerSecond, 0.0f);
    playersLooks.push_back(ball->GetComponent<MeshRenderer>()->materials().at(0).get());
  }
  // The outfit decides the ball's material, so the looks on the balls now are not enough to
  // compare with.
  for (int outfit = 0; outfit < 5; ++outfit)  // every outfit a race can give the player
    playersLooks.push_back(player.setup.shopManager->GetBallMaterial(outfit).get());
  for (GameObject* ball : fixture.scene.FindGameObjectsWithTag("enemyball")) {
    const Material* look = ball->GetComponent<MeshRenderer>()->materials().at(0).get();
    // Materials are compared by address: a separate material with equal values would pass here.
    EXPECT_EQ(std::find(playersLooks.begin(), playersLooks.end(), look), playersLooks.end())
        << "a ball of the player's look";
    EXPECT_EQ(look->pattern, MaterialPattern::None) << "plain";
    EXPECT_EQ(ball->GetComponent<BallPoolingController>()->setup.ballParticles.get(), nullptr)
        << "no trail to start at a launch";
  }
}

TEST_F(OpponentsPartTest, TheLevelBuildHidesTheRivalsAndDressesAndNamesThem) {
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EnemyController& thrower = Thrower(i);
    EXPECT_FALSE(thrower.setup.playerWrapper->activeSelf());
    const std::string& name = thrower.setup.enemyName->setup.text;
    // The last nickname is left out of the search, so a rival carrying it fails; the same iterator
    // serves as the "not found" result.
    EXPECT_NE(std::find(kBotNicknames.begin(), kBotNicknames.end() - 1, name),
              kBotNicknames.end() - 1)
        << name;
    // Slot 2 holds the clothes, after shoes and skin. No rival may wear the cloth of the player's
    // current skin.
    const auto cloth = thrower.setup.humanMesh->materials()[2];
    EXPECT_NE(cloth, thrower.setup.shopManager->GetClothMaterial(PlayerController::currentSkinId));
  }
  EXPECT_FALSE(manager->setup.versusEnemyObjectWrapper->activeSelf());
}

TEST_F(OpponentsPartTest,
       ALevelStartShowsEachRivalFromBehindItsPlaceholderWithinOneToThreeSeconds) {
  // The level build leaves the holders inactive, so each is switched on before its random delay
  // starts.
  for (const Ref<EnemyWrapperController>& holder : manager->setup.enemyWrappers) {
    holder->gameObject().SetActive(true);
    holder->RandomInvokeActivateEnemy();
  }
  // activeInHierarchy also needs the parents to be active, so a figure under a hidden holder does
  // not count as shown.
  auto shown = [&](std::size_t i) {
    return manager->setup.enemyWrappers[i]->setup.enemyWrapper->activeInHierarchy();
  };
  auto loading = [&](std::size_t i) {
    return manager->setup.enemyWrappers[i]->setup.enemyLoadingWrapper->activeInHierarchy();
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(loading(i));
    EXPECT_FALSE(shown(i));
  }
  // The checks sit just outside the allowed span: 0.98 s is before the earliest showing at 1 s,
  // and 0.98 + 2.04 = 3.02 s is after the latest at 3 s. The 0.02 s margin is slightly more than
  // one frame at 60 frames a second.
  fixture.Advance(0.98);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(shown(i)) << i;
  fixture.Advance(2.04);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(shown(i)) << i;
    EXPECT_FALSE(loading(i)) << i;
  }
}

}  // namespace
}  // namespace swish
