#pragma once
// GameManager: the match controller, one component on the scene object tagged "gamemanager".
// It starts a level (a race against four opponents, or a timed duel), ends it when the player or
// an opponent finishes or the duel countdown runs out, handles the knock-down of the player's
// figure with revive and the way back to the menu, pays the level reward, keeps progress through
// DataManager and reports level starts and ends to analytics. The match flags and the level's
// position lists are static: the throwers, sensors and opponents read them directly.
//
// One class, split by role over several files:
//   game/flow/GameManagerMatch.cpp       scene start, start / pass / lose a level, the duel
//                                         countdown (frame tick), knock-down, revive, back to menu
//   game/flow/GameManagerLevelBuild.cpp  the level build behind the menu, its delayed calls and
//                                         the race queries of the basket sensors
//   game/ui/GameManagerScore.cpp         the score, the multiplier bar, the compact number format
//   game/ui/GameManagerScreens.cpp       the panels and their labels
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Sprite.h"

namespace swish {

class Animator;
class Camera;
class CameraController;
class CameraFollowObject;
class DataManager;
class EnemyController;
class EnemyWrapperController;
class FruitShopManager;
class Image;
class KnifeShopManager;
class LeaderBoardManager;
class NumberFormatter;
class PlayerController;
class Slider;
class SphereCollider;
class Text;

class GameManager : public Component {
 public:
  // Program-wide match state (one copy for the whole program).
  static bool gameStarted;   // a level is being played: throws, sensors and opponents count
  static bool isVersusMode;  // the level being played or about to be built is a duel
  static bool isPaused;      // the figure is knocked down; the game-over screen is due or up
  static bool tapticStatus;  // haptics on; held in memory only, on at every launch
  // A race ends at its fourth scoring throw, into basket 3.
  static constexpr int kLastRaceBasket = 3;
  static std::vector<Vec3> playerPositions;         // standing point after k scoring throws
  static std::vector<Vec3> currentBasketPositions;  // aim point of basket k
  static std::vector<Ref<GameObject>> currentBaskets;

  // The statics outlive a scene, and so a test's scene; test fixtures put them back to their
  // program-start values with this (through ResetGameStatics). The game itself never calls it.
  static void ResetStatics();

  struct Setup {
    // Match flow.
    Ref<GameObject> tutorialCanvas;
    Ref<Text> gemCountText;
    Ref<Text> scoreText;
    Ref<Text> levelPassedBestScore;
    Ref<Text> gameCanvasLevelText;
    Ref<Text> timerText;
    Ref<Text> bossFightYourScore;
    Ref<Text> bossFightBossScore;
    Ref<DataManager> dataManager;
    Ref<PlayerController> playerController;
    Ref<GameObject> playerWrapper;  // its world position is the player's place on the track
    Ref<Animator> cameraAnimator;
    std::vector<Vec3> versusModePlayerPositions;  // duel stations; only z is used
    std::vector<Vec3> versusModeEnemyPositions;
    Ref<GameObject> versusEnemyObjectWrapper;
    Ref<EnemyController> versusEnemyController;
    Ref<EnemyWrapperController> versusEnemyWrapperController;
    // Every opponent thrower, numbered from 1 by their balls' owner numbers; entry i of
    // enemyWrappers holds the race opponent of entry i here.
    std::vector<Ref<GameObject>> enemies;
    std::vector<Ref<EnemyWrapperController>> enemyWrappers;
    std::vector<Ref<SphereCollider>> allBalls;  // every ball's collider, at most 18
    Ref<GameObject> skinWrapper;                // holds the outfit figures; the worn one is active
    float mainTimer = 0.0f;                     // duel length, seconds

    // Level build.
    Ref<CameraFollowObject> camFollowObject;
    Ref<CameraController> camController;
    Ref<Camera> cam;
    std::vector<ObjectTemplate> nygrounds_1, nygrounds_2;
    std::vector<ObjectTemplate> miamigrounds_1, miamigrounds_2;
    std::vector<ObjectTemplate> islandgrounds_1, islandgrounds_2;
    std::vector<ObjectTemplate> roofgrounds_1, roofgrounds_2;
    std::vector<ObjectTemplate> beachgrounds_1, beachgrounds_2;
    ObjectTemplate humanBlockersTemplate;
    int numberOfExteriorTemplates = 0;                 // segments in a race chain, at least 4
    std::vector<ObjectTemplate> environmentTemplates;  // by environment number 1..5; 0 unused

    // Score and multiplier bar.
    Ref<Image> feverSliderFillImage;
    Ref<Text> multiplyText;
    Ref<Image> sliderFillImage;
    std::vector<Color32> sliderColors;
    Ref<Text> ferevModeText;
    Ref<Text> comboText;

    // Screens.
    Ref<GameObject> gameCanvas1;
    Ref<GameObject> coinCanvas;
    Ref<GameObject> menuCanvas;
    Ref<GameObject> gameOverCanvas;
    Ref<GameObject> levelPassedCanvas;
    Ref<GameObject> fruitShopCanvas;
    Ref<GameObject> knifeShopCanvas;
    Ref<GameObject> bossFightCanvas;
    Ref<GameObject> newEnvironmentCanvas;
    Ref<GameObject> leaderBoardCanvas;
    Ref<Text> levelPassedScore;
    Ref<Text> gameOverScore;
    Ref<Text> gameOverBestScore;
    Ref<Text> gameOverPercentage;
    Ref<Text> gameCanvasPercentage;
    Ref<GameObject> levelPassedCanvasUnlockObject;
    Ref<GameObject> levelPassedCanvasContinueObject;
    Ref<Text> unlockedSkinPrice;
    Ref<Image> unlockedSkinImage;
    std::vector<Sprite> fruitSkinSprites;  // by ball-skin id 0..10
    Ref<Animator> bossFightTextAnimator;
    Ref<Image> currentEnvironment;
    Ref<Image> nextEnvironment;
    Ref<Image> unlockedEnvironment;
    std::vector<Sprite> levelPassedEnvironmentImages;  // by number, 0..5
    Ref<Slider> subLevelSlider;
    Ref<GameObject> tapticButtonDisabler;
    Ref<LeaderBoardManager> leaderBoardManager;
    Ref<KnifeShopManager> knifeShopManager;
    Ref<FruitShopManager> fruitShopManager;
    // The game-over panel's revive control, offered after a knock-down in a race only, and its
    // title, which tells a knock-down from a lost level.
    Ref<GameObject> gameOverReviveObject;
    Ref<Text> gameOverTitle;
  };
  Setup setup;

  GameManager();

  void Start() override;
  // The frame tick: runs the duel countdown.
  void Update() override;

  // Match flow.
  void ShowTutorial();
  void StartGame();
  void InitLevel();
  void LevelPassed();
  void CheckIfLevelPassed();
  void FinishGameOver();
  void PauseGame();
  void Revive();
  void GameOverGoToMenu();
  Vec3 GetPlayerPosition() const;
  void ShowHidePlayerCrown();
  void AddBossFightPlayerScore();
  void AddBossFightBossScore();
  int GetCurrentLevel() const { return currentLevel; }
  // The score of the level being played, or of the one that just ended.
  int GetLevelScore() const { return score; }
  // The environment whose scenery the last level build laid out, 1 to 5; 0 before the first.
  int GetEnvironmentShown() const { return environmentShown; }
  const std::vector<Ref<SphereCollider>>& GetAllBalls() const { return setup.allBalls; }
  const std::vector<Vec3>& GetVersusModePlayerPositions() const {
    return setup.versusModePlayerPositions;
  }
  const std::vector<Vec3>& GetVersusModeEnemyPositions() const {
    return setup.versusModeEnemyPositions;
  }

  // Level build: the race queries of the basket sensors.
  // The largest z among the four race opponents' holders; the player leads when past it.
  float GetBestEnemyPosition() const;
  // The opponent whose balls carry owner number `id` (numbered from 1, in the order of enemies).
  GameObject* GetEnemyById(int id) const;

  // Score and multiplier bar. A scoring throw in a race also raises the bar, 40 steps for a
  // clean shot and 20 off the rim, and the bar decays by a step every kMultiplierDecayPeriod of
  // a race; the multiplier never touches the score.
  static constexpr float kMultiplierDecayPeriod = 0.25f;  // game seconds
  void AddScore(int value);
  void ResetScoreMultiplySlider();
  void AddToMultiplySlider();
  void RemoveFromMultiplySlider();

  // Screens.
  void GoToMenuUI();
  void InitMenuUI();
  void StartGameUI();
  void StartGameBossFightUI();
  void GameOverUI();
  void GoToNewEnvironmentUi();
  void GoToKnifeShopUI();
  void GoToFruitShopUI();
  void TapticButtonClick();
  // The mouse over a widget, or the first touch over one in the frame it went down.
  static bool IsPointerOverWidget(const Scene& scene);

  // The delayed calls that tests wait on.
  const DelayedCall& InvokeGameStartedCall() const { return invokeGameStarted; }
  const DelayedCall& InvokePauseCall() const { return invokePause; }
  const DelayedCall& InvokeInitCoinsCall() const { return invokeInitCoins; }
  const DelayedCall& RemoveFromMultiplySliderCall() const { return removeFromMultiplySlider; }

 private:
  // Delayed-call targets.
  void InvokeGameStarted();
  void InvokePause();
  void ResetCanShowInterstitial();

  // Match helpers.
  DataManager& Data() const { return *setup.dataManager; }
  // The level number as analytics sees it: decimal, zero-padded to five digits ("00007").
  std::string LevelNumberText(int level) const;
  void SendLevelFinished(bool completed, double levelScore) const;
  // Saves a passed level's progress as one change: level, coins, best score and the cycle.
  void SaveLevelPassed(DataManager& data);
  // A race build puts a knocked-down figure back at its saved local pose, without the body that
  // threw it.
  void PutKnockedDownFigureBack();

  // Level build.
  void InitScene();
  void BuildDuel();
  void BuildRace();
  // Opponents, player and camera back at the start, nothing playing behind the menu.
  void ResetForBuild(bool race);
  // Picks the environment n's template and ground set for the in-memory sub-level count; an n
  // outside 1..5 keeps the previous choice.
  void ChooseEnvironment(int n);
  void PaintSky(int n);
  // Lays segment g of a race: the template, its basket's motion and obstacles, blocker pairs.
  void BuildRaceSegment(int g);
  void DestroyObjectByTag(const std::string& tag);
  void InvokeInitCoins();
  void InvokeDeleteBaskets();

  // Score.
  void ResetScore();
  // The compact coin format: 9,999 / 12.3K / 1,234K.
  static std::string FormatNumber(const NumberFormatter& numbers, int num);
  std::string FormatNumber(int num) const;

  // Screens.
  void GoToNextLevelMenuUI();
  void InitBossFightCanvas();
  void InvokeBossFightText();
  void InitGameOverUI();
  void InitLevelPassedCanvas();
  void ChangeFruitImageLevelPassedCanvas();

  // Which panels a screen shows (true), hides (false) or leaves as they are (unset).
  struct PanelStates {
    std::optional<bool> menu{}, game{}, coin{}, gameOver{}, levelPassed{}, fruitShop{}, knifeShop{},
        duel{}, newEnvironment{}, standings{};
  };
  void SetPanels(const PanelStates& states);
  // What both shops set; each then shows itself.
  static PanelStates ShopScreen();
  // Writes `text` into a label of the scene.
  static void SetLabel(const Ref<Text>& label, const std::string& text);
  static void Show(const Ref<GameObject>& panel, bool shown);

  int currentLevel = 0;
  bool canShowInterstitial = true;
  int score = 0;
  int cutCount = 0;
  Ref<GameObject> firstActiveObject;  // the figure knocked down; none until the first one
  Quat initialRotation = IdentityRotation();
  Vec3 initialPosition{0.0f};
  int currentLevelPassedCount = 0;
  float timer = 30.0f;
  bool canCount = false;
  bool canCheckIfLevelPassed1 = true;
  int bossFightPlayerScoreNumber = 0;
  int bossFightBossScoreNumber = 0;

  // Level build state.
  std::vector<ObjectTemplate> currentgrounds;
  ObjectTemplate currentEnvTemplate;
  std::vector<Color32> bgColors;
  std::vector<Color32> fogColors;
  int exteriorLoadIndex = 1;
  int environmentShown = 0;  // a race's scenery is drawn at random, not the saved environment
  Ref<GameObject> environmentObject;

  // Score and screens state.
  int multiplyCount = 1;
  float sliderTargetValue = 0.0f;
  // The game-over percentage counts the race's scoring throws out of its four baskets.
  float obstacleTargetCount = 4.0f;
  int sliderLevel = 0;

  DelayedCall invokeGameStarted{*this, "InvokeGameStarted", [this] { InvokeGameStarted(); }};
  DelayedCall invokePause{*this, "InvokePause", [this] { InvokePause(); }};
  DelayedCall resetCanShowInterstitial{*this, "ResetCanShowInterstitial",
                                       [this] { ResetCanShowInterstitial(); }};
  DelayedCall invokeDeleteBaskets{*this, "InvokeDeleteBaskets", [this] { InvokeDeleteBaskets(); }};
  DelayedCall invokeInitCoins{*this, "InvokeInitCoins", [this] { InvokeInitCoins(); }};
  DelayedCall goToNextLevelMenuUI{*this, "GoToNextLevelMenuUI", [this] { GoToNextLevelMenuUI(); }};
  DelayedCall gameOverUI{*this, "GameOverUI", [this] { GameOverUI(); }};
  DelayedCall invokeBossFightText{*this, "InvokeBossFightText", [this] { InvokeBossFightText(); }};
  DelayedCall removeFromMultiplySlider{*this, "RemoveFromMultiplySlider",
                                       [this] { RemoveFromMultiplySlider(); }};
};

}  // namespace swish
