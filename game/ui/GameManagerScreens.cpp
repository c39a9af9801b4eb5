// GameManager: the panels of the match screens and the labels they show.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "game/ui/LeaderBoardManager.h"
#include "platform/animation/Animator.h"
#include "platform/services/NumberFormatter.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr float kBossFightTextAfter = 1.6f;         // game seconds after the duel panel opens
constexpr float kInterstitialPauseSeconds = 30.0f;  // between two full-screen breaks
}  // namespace

void GameManager::SetLabel(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->SetText(text);
}

void GameManager::Show(const Ref<GameObject>& panel, bool shown) {
  if (GameObject* p = panel.get()) p->SetActive(shown);
}

void GameManager::SetPanels(const PanelStates& states) {
  const std::pair<const std::optional<bool>&, const Ref<GameObject>&> panels[] = {
      {states.menu, setup.menuCanvas},
      {states.game, setup.gameCanvas1},
      {states.coin, setup.coinCanvas},
      {states.gameOver, setup.gameOverCanvas},
      {states.levelPassed, setup.levelPassedCanvas},
      {states.fruitShop, setup.fruitShopCanvas},
      {states.knifeShop, setup.knifeShopCanvas},
      {states.duel, setup.bossFightCanvas},
      {states.newEnvironment, setup.newEnvironmentCanvas},
      {states.standings, setup.leaderBoardCanvas},
  };
  for (const auto& [state, panel] : panels)
    if (state) Show(panel, *state);
}

void GameManager::GoToMenuUI() {
  SetPanels({.menu = true,
             .game = false,
             .coin = true,
             .gameOver = false,
             .levelPassed = false,
             .fruitShop = false,
             .knifeShop = false,
             .duel = false,
             .newEnvironment = false,
             .standings = false});
  setup.playerController->InitPlayer();
  InitMenuUI();
}

void GameManager::InitMenuUI() {
  SetLabel(setup.gameCanvasLevelText, "LEVEL " + std::to_string(Data().GetLvl()));
  SetLabel(setup.gemCountText, FormatNumber(Data().GetGemCount()));
  InitScene();
}

void GameManager::StartGameUI() {
  SetPanels(
      {.menu = false, .game = true, .gameOver = false, .levelPassed = false, .standings = false});
}

void GameManager::StartGameBossFightUI() {
  SetPanels({.menu = false,
             .game = false,
             .coin = false,
             .gameOver = false,
             .levelPassed = false,
             .duel = true,
             .standings = false});
  InitBossFightCanvas();
}

void GameManager::InitBossFightCanvas() {
  // Arms the duel countdown that the frame tick runs.
  canCheckIfLevelPassed1 = true;
  canCount = true;
  timer = setup.mainTimer;
  SetLabel(setup.bossFightYourScore, "0");
  SetLabel(setup.bossFightBossScore, "0");
  Invoke("InvokeBossFightText", kBossFightTextAfter);
}

void GameManager::InvokeBossFightText() {
  if (Animator* animator = setup.bossFightTextAnimator.get())
    animator->Play("bossfightanimation", 0, 0.0f);
}

void GameManager::GameOverUI() {
  SetPanels({.gameOver = true, .standings = true});  // over the game or duel panel
  if (LeaderBoardManager* board = setup.leaderBoardManager.get()) board->InitGameOverLeaderBoard();
  SetLabel(setup.gameOverScore, std::to_string(score));
  SetLabel(setup.gameOverBestScore, "Best " + std::to_string(Data().GetScore()));
  InitGameOverUI();
}

void GameManager::InitGameOverUI() {
  const float share = static_cast<float>(cutCount * 100) / obstacleTargetCount;
  // Two decimals, halves to the even neighbour (the default rounding mode of nearbyint).
  const auto rounded =
      static_cast<float>(std::nearbyint(static_cast<double>(share) * 100.0) / 100.0);
  SetLabel(setup.gameOverPercentage,
           scene().services().numbers->Format(rounded, "") + "% Cleared ");
}

void GameManager::GoToNextLevelMenuUI() {
  SetPanels({.game = false, .levelPassed = true, .duel = false, .standings = true});
  if (LeaderBoardManager* board = setup.leaderBoardManager.get())
    board->InitLevelPassedLeaderBoard();
  InitLevelPassedCanvas();
  if (canShowInterstitial) {
    canShowInterstitial = false;
    Invoke("ResetCanShowInterstitial", kInterstitialPauseSeconds);
  }
}

void GameManager::InitLevelPassedCanvas() {
  // The sub-level cycle (score label, duel every third level, new environment, slider) is
  // filled in here with the level-passed screen.
}

}  // namespace swish
