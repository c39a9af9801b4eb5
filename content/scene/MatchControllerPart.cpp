#include "content/scene/SceneParts.h"
#include "game/flow/GameManager.h"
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
  setup.mainTimer = kDuelSeconds;
  // The duel stations of the player and the opponent, down the track, taken in turn after each
  // scoring throw.
  setup.versusModePlayerPositions = {Vec3(0, 0, 0), Vec3(0, 0, -5), Vec3(0, 0, -6), Vec3(0, 0, -7)};
  setup.versusModeEnemyPositions = setup.versusModePlayerPositions;
  setup.numberOfExteriorTemplates = 4;
  return RefTo(manager);
}

}  // namespace swish
