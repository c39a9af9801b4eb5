#pragma once
// A test on the game's own scene as the game builds it, on real services: started, its first
// frame run (the menu up, the first race built behind it), with the match controller and the
// player's thrower at hand. The random generator is seeded, so a test sees the same level.
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "platform/services/Random.h"
#include "tests/game/GameServices.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish::testing {

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    ResetGameStatics();
    Random::Seed(7);
    BuildGameScene(fx.scene);
    fx.scene.Start();
    fx.Step();
    manager = fx.scene.FindWithTag("gamemanager")->GetComponent<GameManager>();
    player = fx.scene.FindWithTag("player")->GetComponent<PlayerController>();
  }
  ~GameSceneTest() override { ResetGameStatics(); }

  // Only the test's own throws and scores count: the opponents' balls are put away.
  void PutAwayOpponentsBalls() {
    for (GameObject* ball : fx.scene.FindGameObjectsWithTag("enemyball")) ball->SetActive(false);
  }

  GameServices services;
  SceneFixture fx{services.services()};
  GameManager* manager = nullptr;
  PlayerController* player = nullptr;
};

}  // namespace swish::testing
