// GameManager: the build of the next level behind the menu.
#include "game/flow/GameManager.h"
#include "game/progress/DataManager.h"

namespace swish {

namespace {
// A race build plays sub-levels 0..2 of the theme cycle; a stored count past them reads as 0.
constexpr int kSubLevelsPerCycle = 3;
}  // namespace

void GameManager::InitScene() {
  currentBasketPositions.clear();
  playerPositions.clear();
  currentBaskets.clear();
  isVersusMode = Data().GetVersusMode() == 1;
  if (GameObject* environment = environmentObject.get()) scene().Destroy(*environment);

  // The menu is up: nothing plays behind it, and a race start's pending reopening of throws
  // must not set gameStarted here.
  scene().time().SetTimeScale(1.0f);
  gameStarted = false;
  CancelInvoke("InvokeGameStarted");
  // Before the duel's early return too: a figure knocked down in a duel would otherwise fall on
  // behind the menu, and the next knock-down would keep that fallen pose as the one to revive to.
  PutKnockedDownFigureBack();
  if (isVersusMode) return;

  currentLevel = Data().GetLvl();
  currentLevelPassedCount = Data().GetSublevelPassedCount();
  if (currentLevelPassedCount >= kSubLevelsPerCycle) currentLevelPassedCount = 0;
  // The track itself (segments, baskets and their motions, blockers, environment, colours and
  // the position lists), and the opponent, player, camera and multiplier resets, are laid here
  // by the level layout.
}

void GameManager::InvokeDeleteBaskets() {
  for (const Ref<GameObject>& basket : currentBaskets)
    if (GameObject* b = basket.get()) b->SetActive(false);
}

}  // namespace swish
