/*
 * Shows two figures in turn: Start switches on the first and schedules the delayed call that
 * switches on the second; an unset figure is skipped.
 */
#include "game/opponents/BlockerEnemiesWrapperController.h"

#include "platform/scene/GameObject.h"

namespace swish {

namespace {
constexpr float kSecondFigureAfter = 1.0f;  // game seconds after the first
}  // namespace

void BlockerEnemiesWrapperController::Start() {
  if (GameObject* first = setup.enemy1.get()) first->SetActive(true);
  invokeEnemy2Activation.After(kSecondFigureAfter);
}

void BlockerEnemiesWrapperController::InvokeEnemy2Activation() {
  if (GameObject* second = setup.enemy2.get()) second->SetActive(true);
}

}  // namespace swish
