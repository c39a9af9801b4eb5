#include "game/opponents/EnemyWrapperController.h"

#include "platform/scene/GameObject.h"
#include "platform/services/Random.h"

namespace swish {

namespace {
constexpr float kLongestWait = 2.0f;         // game seconds before the placeholder goes, at most
constexpr float kFigureAfterLoading = 1.0f;  // game seconds from the placeholder to the figure

void Switch(const Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}
}  // namespace

void EnemyWrapperController::RandomInvokeActivateEnemy() {
  activateEnemy.After(Random::Range(0.0f, kLongestWait));
}

void EnemyWrapperController::ActivateEnemy() {
  Switch(setup.enemyLoadingWrapper, false);
  invokeEnemyWrapper.After(kFigureAfterLoading);
}

void EnemyWrapperController::InvokeEnemyWrapper() {
  Switch(setup.enemyLoadingWrapper, false);
  Switch(setup.enemyWrapper, true);
}

}  // namespace swish
