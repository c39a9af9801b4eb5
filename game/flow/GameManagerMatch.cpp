// GameManager: scene start, starting, passing and losing a level, the duel countdown, the
// knock-down with revive, and the way back to the menu.
#include <limits>
#include <string>

#include "game/audio/CuePlayer.h"
#include "game/flow/GameManager.h"
#include "game/flow/SubLevelCycle.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyWrapperController.h"
#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "game/ui/HapticFeedback.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Analytics.h"
#include "platform/services/NumberFormatter.h"
#include "platform/services/SettingsStore.h"

namespace swish {

bool GameManager::gameStarted = false;
bool GameManager::isVersusMode = false;
bool GameManager::isPaused = false;
bool GameManager::tapticStatus = true;
std::vector<Vec3> GameManager::playerPositions;
std::vector<Vec3> GameManager::currentBasketPositions;
std::vector<Ref<GameObject>> GameManager::currentBaskets;

namespace {

// The throw that knocks the figure over: up, back along the track and to the left, world axes.
const Vec3 kKnockDownImpulse{-5.0f, 5.0f, -5.0f};

// Delays in game seconds.
constexpr float kThrowingOpensAgainAfter = 2.0f;  // a race start sets gameStarted once more
constexpr float kBasketsHideAfter = 2.0f;         // a passed race hides its baskets
constexpr float kNextLevelPanelAfter = 3.0f;      // the finish animation plays first
constexpr float kGameOverPanelAfter = 3.0f;       // the loss animation plays first
constexpr float kKnockDownFreezesAfter = 1.0f;    // the figure flies for a second

// The countdown ticks while at least this much is left, and ends the duel at kDuelEndsAt.
constexpr float kCountdownRunsDownTo = 0.1f;
constexpr float kDuelEndsAt = 0.5f;

constexpr int kLevelReward = 100;  // coins per passed level
// The level-finished event of a passed race carries this constant, not the level's score.
constexpr double kPassedRaceReportedScore = 100.0;

}  // namespace

void GameManager::ResetStatics() {
  gameStarted = false;
  isVersusMode = false;
  isPaused = false;
  tapticStatus = true;
  playerPositions.clear();
  currentBasketPositions.clear();
  currentBaskets.clear();
}

GameManager::GameManager()
    : bgColors{{0, 0, 0, 0},         {108, 207, 203, 255}, {255, 170, 211, 255},
               {180, 198, 199, 255}, {107, 223, 255, 255}, {255, 226, 170, 255}},
      fogColors{{0, 0, 0, 0},         {82, 188, 184, 255}, {255, 170, 211, 255},
                {245, 141, 137, 255}, {68, 192, 227, 255}, {255, 198, 170, 255}} {}

void GameManager::Start() {
  scene().time().SetTargetFrameRate(60);
  GoToMenuUI();
  // After the first build: a race build reads both from the store itself.
  currentLevelPassedCount = Data().GetSublevelPassedCount();
  isVersusMode = Data().GetVersusMode() == 1;
}

std::string GameManager::LevelNumberText(int level) const {
  return scene().services().numbers->Format(level, "00000");
}

void GameManager::SendLevelFinished(bool completed, double levelScore) const {
  if (Analytics* analytics = scene().services().analytics)
    analytics->Send("level_finished", {{"completed", completed},
                                       {"score", levelScore},
                                       {"level", LevelNumberText(currentLevel)}});
}

void GameManager::ShowTutorial() {
  if (Data().GetLvl() > 2) {
    StartGame();
    return;
  }
  Show(setup.tutorialCanvas, true);  // its control calls StartGame
}

void GameManager::StartGame() {
  if (Analytics* analytics = scene().services().analytics)
    analytics->Send("level_started", {{"level", LevelNumberText(Data().GetLvl())}});
  PlayerController& player = *setup.playerController;

  if (!isVersusMode) {
    Show(setup.tutorialCanvas, false);
    InitLevel();
    StartGameUI();
    player.RotatePlayerName();
    invokeGameStarted.After(kThrowingOpensAgainAfter);
    removeFromMultiplySlider.Cancel();
    removeFromMultiplySlider.Repeat(kMultiplierDecayPeriod, kMultiplierDecayPeriod);
    setup.cameraAnimator->Play("caneraAnim", 0, 0.0f);
    for (std::size_t i = 0; i < setup.enemyWrappers.size(); ++i) {
      EnemyWrapperController& holder = *setup.enemyWrappers[i];
      holder.gameObject().SetActive(true);
      holder.RandomInvokeActivateEnemy();
      setup.enemies[i]->GetComponent<EnemyController>()->StartThrowing();
    }
    player.CheckIfPlayerNameIsEmpty();
    return;
  }

  for (const Ref<EnemyWrapperController>& holder : setup.enemyWrappers)
    holder->gameObject().SetActive(false);  // the race opponents leave the scene
  bossFightPlayerScoreNumber = 0;
  bossFightBossScoreNumber = 0;
  Show(setup.tutorialCanvas, false);
  InitLevel();
  StartGameBossFightUI();  // arms the countdown
  setup.versusEnemyObjectWrapper->SetActive(true);
  setup.versusEnemyWrapperController->RandomInvokeActivateEnemy();
  setup.versusEnemyController->StartThrowing();
  player.RotatePlayerName();
  gameStarted = true;
  setup.cameraAnimator->Play("caneraAnim", 0, 0.0f);
}

void GameManager::InitLevel() {
  exteriorLoadIndex = Data().GeteExteriorLoadIndex();
  isPaused = false;
  gameStarted = true;
  score = 0;
  cutCount = 0;
  currentLevel = Data().GetLvl();
  SetLabel(setup.gameCanvasLevelText, "Level " + std::to_string(currentLevel));
  SetLabel(setup.scoreText, "0");
}

void GameManager::InvokeGameStarted() { gameStarted = true; }

void GameManager::LevelPassed() {
  DataManager& data = Data();
  if (!isVersusMode) {
    if (!gameStarted) return;  // the level was already decided
    invokeDeleteBaskets.After(kBasketsHideAfter);
    SendLevelFinished(true, kPassedRaceReportedScore);
    removeFromMultiplySlider.Cancel();
    // The caller, the finishing throw, starts the player's finish animation.
  } else if (Analytics* analytics = scene().services().analytics) {
    analytics->Send("progression_completed", {{"version", scene().services().appVersion},
                                              {"level", LevelNumberText(currentLevel)}});
  }
  gameStarted = false;
  SaveLevelPassed(data);
  SetLabel(setup.gemCountText, FormatNumber(data.GetGemCount()));
  if (isVersusMode) setup.playerController->PlayerFinishAnimation();
  setup.playerController->RotatePlayerNameBack();
  SetLabel(setup.levelPassedBestScore, "Best " + std::to_string(data.GetScore()));
  goToNextLevelMenuUI.After(kNextLevelPanelAfter);
  PlayCue(*this, Cue::LevelWon);
  // isVersusMode stays: the next level build reloads it from the store.
}

void GameManager::SaveLevelPassed(DataManager& data) {
  // Everything a passed level changes is saved now, together: a kill during the finish
  // animation, or at any moment, finds the store before this level or after it, and the
  // level-passed panel only shows what is saved.
  data.Transaction([&] {
    data.SetLevel(currentLevel < std::numeric_limits<int>::max() ? currentLevel + 1 : currentLevel);
    data.AddGems(kLevelReward);
    if (score > data.GetScore()) data.SetScore(score);
    const sub_level_cycle::AfterPass next =
        sub_level_cycle::Pass(data.GetSublevelPassedCount(), data.GeteExteriorLoadIndex());
    if (next.duelNext) data.SetVersusMode(1);
    if (next.exteriorIndex != data.GeteExteriorLoadIndex())
      data.SetExteriorLoadIndex(next.exteriorIndex);
    data.SetSubLevelPassedCount(next.passedCount);
  });
}

void GameManager::Update() {
  if (timer >= kCountdownRunsDownTo && canCount) {
    timer -= scene().time().DeltaTime();
    SetLabel(setup.timerText, scene().services().numbers->Format(timer, "f"));
    CountdownCue(*this, timer);
  }
  if (timer <= kDuelEndsAt && canCheckIfLevelPassed1) {
    CheckIfLevelPassed();
    SetLabel(setup.timerText, "00:00");
    canCount = false;
    canCheckIfLevelPassed1 = false;
  }
  // The store keeps its disk syncs for when no level is being played.
  if (SettingsStore* store = scene().services().settings) store->SetPlayInProgress(gameStarted);
}

void GameManager::CheckIfLevelPassed() {
  if (bossFightPlayerScoreNumber < bossFightBossScoreNumber) {
    // Lost: the level number stays, and the next level built is this duel again.
    isVersusMode = true;
    Data().SetVersusMode(1);
    timer = setup.mainTimer;
    FinishGameOver();
    return;
  }
  // A tie is the player's; the won duel's flag is saved with the rest of the level's end.
  Data().Transaction([&] {
    LevelPassed();
    Data().SetVersusMode(0);
  });
}

void GameManager::FinishGameOver() {
  SendLevelFinished(false, 0.0);
  setup.playerController->PlayerGamOverAnimation();
  gameOverUI.After(kGameOverPanelAfter);
  gameStarted = false;
  PlayCue(*this, Cue::LevelLost);
  PulseHaptics(*this, HapticPulse::LevelLost);
}

void GameManager::PauseGame() {
  if (isPaused) return;
  GameObject* figure = nullptr;
  for (Transform* child : setup.skinWrapper->transform().Children())
    if (child->gameObject().activeSelf()) figure = &child->gameObject();  // the last one wins
  if (!figure) return;
  firstActiveObject = RefTo(*figure);
  initialRotation = figure->transform().LocalRotation();
  initialPosition = figure->transform().LocalPosition();

  // A figure knocked down before (and revived) still carries the body that threw it.
  auto* body = figure->GetComponent<Rigidbody>();
  if (!body) body = &figure->AddComponent<Rigidbody>();
  auto* box = figure->GetComponent<BoxCollider>();
  if (!box) box = &figure->AddComponent<BoxCollider>();
  box->SetEnabled(true);
  body->SetEnabled(true);
  body->SetVelocity(Vec3(0.0f));
  body->SetAngularVelocity(Vec3(0.0f));
  body->AddImpulse(kKnockDownImpulse);

  invokePause.After(kKnockDownFreezesAfter);
  isPaused = true;
  PlayCue(*this, Cue::KnockDown);
  // gameStarted stays: for that second the opponents play on.
}

void GameManager::InvokePause() {
  scene().time().SetTimeScale(0.0f);  // physics, animation, delayed calls and the countdown stop
  GameOverUI();
}

void GameManager::Revive() {
  GameObject* figure = firstActiveObject.get();
  if (!figure) return;  // nothing was ever knocked down
  isPaused = false;
  if (auto* animator = figure->GetComponent<Animator>()) animator->SetEnabled(true);
  figure->SetActive(true);
  figure->transform().SetLocalRotation(initialRotation);
  figure->transform().SetLocalPosition(initialPosition);
  // The body stays on the figure until the next level build, but rests: the revived figure
  // stands where it stood instead of falling on.
  if (auto* body = figure->GetComponent<Rigidbody>()) body->SetEnabled(false);
  if (auto* box = figure->GetComponent<BoxCollider>()) box->SetEnabled(false);
  canShowInterstitial = true;
  scene().time().SetTimeScale(1.0f);
  StartGameUI();
  // gameStarted is untouched: the level goes on from where it stopped.
}

void GameManager::GameOverGoToMenu() {
  if (GameObject* figure = firstActiveObject.get()) figure->SetActive(true);
  scene().time().SetTimeScale(1.0f);
  removeFromMultiplySlider.Cancel();
  gameStarted = false;
  // A race start's pending reopening must not set gameStarted behind the menu, and an abandoned
  // duel must not decide itself there.
  invokeGameStarted.Cancel();
  canCount = false;
  canCheckIfLevelPassed1 = false;
  if (canShowInterstitial) canShowInterstitial = false;
  GoToMenuUI();  // the same level number is offered again
}

void GameManager::PutKnockedDownFigureBack() {
  GameObject* figure = firstActiveObject.get();
  if (!figure) return;
  figure->transform().SetLocalPosition(initialPosition);
  figure->transform().SetLocalRotation(initialRotation);
  // Switched off at once: destruction waits for the end of the frame, and the body would throw
  // the figure on until then.
  for (Component* part : {static_cast<Component*>(figure->GetComponent<Rigidbody>()),
                          static_cast<Component*>(figure->GetComponent<BoxCollider>())}) {
    if (!part) continue;
    part->SetEnabled(false);
    scene().Destroy(*part);
  }
}

void GameManager::ResetCanShowInterstitial() { canShowInterstitial = true; }

Vec3 GameManager::GetPlayerPosition() const { return setup.playerWrapper->transform().Position(); }

void GameManager::ShowHidePlayerCrown() { setup.playerController->ShowHidePlayerCrown(false); }

void GameManager::AddBossFightPlayerScore() {
  ++bossFightPlayerScoreNumber;
  SetLabel(setup.bossFightYourScore, std::to_string(bossFightPlayerScoreNumber));
}

void GameManager::AddBossFightBossScore() {
  ++bossFightBossScoreNumber;
  SetLabel(setup.bossFightBossScore, std::to_string(bossFightBossScoreNumber));
}

}  // namespace swish
