#include "content/player/BasketEffects.h"
#include "content/scene/SceneParts.h"
#include "content/track/Track.h"
#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/player/KnockDownSensor.h"
#include "game/player/PlayerController.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
constexpr float kDuelSeconds = 30.0f;
}  // namespace

Ref<GameManager> BuildMatchController(Scene& scene, const Ref<DataManager>& data,
                                      const PlayerPart& player, const OpponentsPart& opponents,
                                      const Ref<Animator>& cameraAnimator) {
  GameObject& holder = scene.CreateGameObject("GameManager");
  holder.SetTag("gamemanager");
  GameManager& manager = holder.AddComponent<GameManager>();
  GameManager::Setup& setup = manager.setup;
  setup.dataManager = data;
  setup.playerController = player.controller;
  setup.playerWrapper = player.wrapper;
  setup.skinWrapper = player.skinWrapper;
  setup.cameraAnimator = cameraAnimator;
  setup.enemies = opponents.enemies;
  setup.enemyWrappers = opponents.raceWrappers;
  setup.versusEnemyObjectWrapper = opponents.versusWrapperObject;
  setup.versusEnemyWrapperController = opponents.versusWrapper;
  setup.versusEnemyController = opponents.versusEnemy;
  // The duel opponent starts on a hidden holder, where no scene-start lookup would run.
  for (const Ref<GameObject>& enemy : opponents.enemies)
    enemy->GetComponent<EnemyController>()->setup.gameManager = RefTo(manager);
  setup.mainTimer = kDuelSeconds;
  // The player's balls and every opponent's, the boss's too (its balls drop through the duel's
  // net): 18 in all, as many as a net can follow.
  setup.allBalls.insert(setup.allBalls.end(), player.ballColliders.begin(),
                        player.ballColliders.end());
  setup.allBalls.insert(setup.allBalls.end(), opponents.balls.begin(), opponents.balls.end());
  // The player's thrower scores through the match controller and shakes the camera.
  player.controller->setup.gameManager = RefTo(manager);
  player.controller->setup.cameraAnimator = cameraAnimator;
  player.knockDown->setup.gameManager = RefTo(manager);
  // The duel stations of the player and the opponent, along the track in front of the duel's
  // basket (z 6), taken in turn after each scoring throw.
  setup.versusModePlayerPositions = {Vec3(0, 0, 0), Vec3(0, 0, -1.5f), Vec3(0, 0, 1.5f)};
  setup.versusModeEnemyPositions = setup.versusModePlayerPositions;
  SetUpTrack(scene, setup, {FitBasketSensors});
  return RefTo(manager);
}

}  // namespace swish
