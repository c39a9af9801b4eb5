// GameManager: the panels of the match screens and the labels they show.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "game/flow/GameManager.h"
#include "game/flow/SubLevelCycle.h"
#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "game/progress/FruitShopManager.h"
#include "game/progress/KnifeShopManager.h"
#include "game/ui/LeaderBoardManager.h"
#include "platform/animation/Animator.h"
#include "platform/services/NumberFormatter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr float kBossFightTextAfter = 1.6f;         // game seconds after the duel panel opens
constexpr float kInterstitialPauseSeconds = 30.0f;  // between two full-screen breaks

using sub_level_cycle::kDuelSubLevel;
using sub_level_cycle::kEnvironmentCount;
using sub_level_cycle::kLastSubLevel;
constexpr int kNoSkinAffordable = 1000;

// The picture entry that shows the environment after `number`: entry 0 stands for environment 1
// when it comes round again.
std::size_t NextEnvironmentPicture(int number) {
  return number >= kEnvironmentCount ? 0 : static_cast<std::size_t>(number + 1);
}

void SetPicture(const Ref<Image>& image, const std::vector<Sprite>& sprites, std::size_t entry) {
  if (Image* i = image.get(); i && entry < sprites.size()) i->setup.sprite = sprites[entry];
}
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

GameManager::PanelStates GameManager::ShopScreen() {
  // Either shop hides the menu, the race panel, the end-of-level panels and the standings; it
  // leaves the coin, duel and new-environment panels as they are.
  return {
      .menu = false, .game = false, .gameOver = false, .levelPassed = false, .standings = false};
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
  invokeBossFightText.After(kBossFightTextAfter);
}

void GameManager::InvokeBossFightText() {
  if (Animator* animator = setup.bossFightTextAnimator.get())
    animator->Play("bossfightanimation", 0, 0.0f);
}

void GameManager::GameOverUI() {
  SetPanels({.gameOver = true, .standings = true});  // over the game or duel panel
  // Revive resumes a race that is still being played: only a knock-down in a race leaves one.
  Show(setup.gameOverReviveObject, isPaused && !isVersusMode);
  SetLabel(setup.gameOverTitle, isPaused ? "KNOCKED DOWN!" : "LEVEL FAILED");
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
  // A duel has no track to clear.
  if (Text* label = setup.gameOverPercentage.get()) label->gameObject().SetActive(!isVersusMode);
}

void GameManager::GoToNextLevelMenuUI() {
  SetPanels({.game = false, .levelPassed = true, .duel = false, .standings = true});
  if (LeaderBoardManager* board = setup.leaderBoardManager.get())
    board->InitLevelPassedLeaderBoard();
  InitLevelPassedCanvas();
  // The offer is settled before the panel's unlock control can be tapped: it buys this pick.
  ChangeFruitImageLevelPassedCanvas();
  if (canShowInterstitial) {
    canShowInterstitial = false;
    resetCanShowInterstitial.After(kInterstitialPauseSeconds);
  }
}

void GameManager::InitLevelPassedCanvas() {
  // The cycle was advanced and saved when the level ended; the panel shows where it stands.
  // exteriorLoadIndex still holds the environment just played.
  DataManager& data = Data();
  currentLevelPassedCount = data.GetSublevelPassedCount();
  SetLabel(setup.levelPassedScore, "Score " + std::to_string(score));
  const std::vector<Sprite>& pictures = setup.levelPassedEnvironmentImages;
  if (currentLevelPassedCount == kLastSubLevel) {
    GoToNewEnvironmentUi();
    SetPicture(setup.unlockedEnvironment, pictures, NextEnvironmentPicture(exteriorLoadIndex));
  }
  if (currentLevelPassedCount == kDuelSubLevel) isVersusMode = true;
  sliderLevel = currentLevelPassedCount;
  SetPicture(setup.currentEnvironment, pictures, static_cast<std::size_t>(exteriorLoadIndex));
  SetPicture(setup.nextEnvironment, pictures, NextEnvironmentPicture(exteriorLoadIndex));
  if (sliderLevel == kLastSubLevel) exteriorLoadIndex = data.GeteExteriorLoadIndex();
  if (Slider* slider = setup.subLevelSlider.get())
    slider->SetValue(static_cast<float>(sliderLevel));
}

void GameManager::ChangeFruitImageLevelPassedCanvas() {
  FruitShopManager& shop = *setup.fruitShopManager;
  const int id = shop.CheckAvailableFruit();  // also the skin that its UnlockSkin buys
  const bool offered = id != kNoSkinAffordable;
  if (offered) {
    SetPicture(setup.unlockedSkinImage, setup.fruitSkinSprites, static_cast<std::size_t>(id));
    SetLabel(setup.unlockedSkinPrice, std::to_string(shop.GetFruitPrice(id)));
  }
  Show(setup.levelPassedCanvasUnlockObject, offered);
  Show(setup.levelPassedCanvasContinueObject, !offered);
}

void GameManager::GoToNewEnvironmentUi() {
  SetPanels({.menu = false,
             .game = false,
             .coin = true,
             .gameOver = false,
             .levelPassed = false,
             .fruitShop = false,
             .knifeShop = false,
             .newEnvironment = true,
             .standings = false});
}

void GameManager::GoToKnifeShopUI() {
  PanelStates shop = ShopScreen();
  shop.fruitShop = false;  // the outfit shop also hides the ball-skin shop, not the reverse
  shop.knifeShop = true;
  SetPanels(shop);
  setup.knifeShopManager->InitShop();
}

void GameManager::GoToFruitShopUI() {
  PanelStates shop = ShopScreen();
  shop.fruitShop = true;
  SetPanels(shop);
  setup.fruitShopManager->InitShop();
}

void GameManager::TapticButtonClick() {
  tapticStatus = !tapticStatus;
  Show(setup.tapticButtonDisabler, !tapticStatus);
}

bool GameManager::IsPointerOverWidget(const Scene& scene) {
  const Canvas* canvas = scene.GetSystem<Canvas>();
  return canvas && canvas->IsPointerOverWidget();
}

}  // namespace swish
