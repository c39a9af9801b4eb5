// GameManager: the build of the next level behind the menu, its delayed calls, and the race
// queries of the basket sensors.
#include <algorithm>
#include <array>
#include <limits>

#include "game/audio/CuePlayer.h"
#include "game/flow/GameManager.h"
#include "game/flow/SegmentLayout.h"
#include "game/opponents/BasketWrapperController.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyWrapperController.h"
#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "game/ui/CameraController.h"
#include "game/ui/CameraFollowObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Random.h"

namespace swish {

namespace {

// A race build plays sub-levels 0..2 of the cycle; a stored count past them reads as 0.
constexpr int kSubLevelsPerCycle = 3;
// The second race of the cycle takes the environment's second ground set and lays coins.
constexpr int kSecondRace = 1;

// Where the build lays things, metres.
constexpr float kFirstSegmentZ = -6.0f;      // segment g starts at 32 g - 6
constexpr float kStandingPointStep = 30.5f;  // standing point k at 30.5 k, 1.5 m nearer each time
constexpr float kDuelEnvironmentZ = -121.0f;
constexpr float kBlockersX = -0.43f;
constexpr float kBlockersAheadOfSegment = 4.5f;  // from z0, 1.5 m before the basket
constexpr float kEarlyBlockersZ = 36.5f;         // in front of basket 1 on the first levels
// The duel's unused standing points: r, r - 5, r - 6, r - 7 with r drawn from 0.1 to 10.
constexpr float kDuelStandMin = 0.1f, kDuelStandMax = 10.0f;
constexpr std::array kDuelStandOffsets{0.0f, -5.0f, -6.0f, -7.0f};

constexpr float kInitCoinsAfter = 5.0f;  // game seconds after the build

// The two ground sets of each environment number: the second race's and every other one's.
struct GroundSets {
  std::vector<ObjectTemplate> GameManager::Setup::*secondRace;
  std::vector<ObjectTemplate> GameManager::Setup::*otherRaces;
};
using S = GameManager::Setup;
constexpr std::array<GroundSets, 6> kGroundSets{{
    {nullptr, nullptr},  // 0: no environment
    {&S::nygrounds_2, &S::nygrounds_1},
    {&S::islandgrounds_2, &S::islandgrounds_1},
    {&S::roofgrounds_2, &S::roofgrounds_1},
    {&S::miamigrounds_2, &S::miamigrounds_1},
    {&S::beachgrounds_2, &S::beachgrounds_1},
}};

// What the build does to the basket of segment g on level L. Every matching row applies, in
// this order; a later motion replaces an earlier one.
struct LevelTableRow {
  int segment;
  int level;
  void (BasketWrapperController::*call)();
};
using B = BasketWrapperController;
constexpr std::array<LevelTableRow, 12> kLevelTable{{
    {0, 2, &B::MakeBasketAnimationUpDown},
    {0, 3, &B::MakeBasketAnimationBackForward},
    {0, 4, &B::MakeBasketAnimationBackForward},
    {1, 2, &B::TurnOnRotatingSingleObstacle},
    {2, 5, &B::TurnOnRotatingSingleObstacle},
    {0, 6, &B::MakeRandomBasketAnimation},
    {2, 8, &B::TurnOnObstacleRotatingBig},
    {3, 11, &B::TurnOnRotatingDoubleObstacle},
    {0, 13, &B::MakeRandomBasketAnimation},
    {2, 13, &B::MakeRandomBasketAnimation},
    {2, 7, &B::MakeRandomBasketAnimation},
    {3, 14, &B::TurnOnRotatingDoubleObstacle},
}};

// From these levels on: random templates for segments 0..2, random basket motions, blocker
// pairs before the first template's segments, random rotating obstacles.
constexpr int kRandomTemplatesFrom = 4;
constexpr int kRandomMotionsFrom = 6;
constexpr int kBlockersEverywhereFrom = 15;
constexpr int kRandomObstaclesFrom = 16;
constexpr int kEarlyBlockersUpTo = 3;

}  // namespace

void GameManager::InitScene() {
  currentBasketPositions.clear();
  playerPositions.clear();
  currentBaskets.clear();
  isVersusMode = Data().GetVersusMode() == 1;
  if (GameObject* environment = environmentObject.get()) scene().Destroy(*environment);
  if (isVersusMode)
    BuildDuel();
  else
    BuildRace();
}

void GameManager::ResetForBuild(bool race) {
  for (const Ref<GameObject>& enemy : setup.enemies) {
    EnemyController* thrower = enemy ? enemy->GetComponent<EnemyController>() : nullptr;
    if (!thrower) continue;
    thrower->ResetEnemy();
    // Reads currentLevel, which still holds the level last started.
    if (race) thrower->InitEnemy();
  }
  for (const char* tag : {"ground", "cityblock", "blockerenemies", "coin"}) DestroyObjectByTag(tag);
  if (PlayerController* player = setup.playerController.get()) {
    player->ResetPlayer();
    player->InitPlayer();
  }
  if (Animator* camera = setup.cameraAnimator.get()) camera->Play("resetstate", 0, 0.0f);
  if (CameraController* camera = setup.camController.get()) camera->ResetCamera();

  // The menu is up: nothing plays behind it, and a race start's pending reopening of throws
  // must not set gameStarted here.
  scene().time().SetTimeScale(1.0f);
  gameStarted = false;
  invokeGameStarted.Cancel();
  // A coin row still pending from the build before would be laid on this track too.
  invokeInitCoins.Cancel();
  // In a duel too: a figure knocked down in a duel would otherwise fall on behind the menu, and
  // the next knock-down would keep that fallen pose as the one to revive to.
  PutKnockedDownFigureBack();
  if (CameraFollowObject* follow = setup.camFollowObject.get()) follow->ResetCamera();
}

void GameManager::ChooseEnvironment(int n) {
  if (n < 1 || n >= static_cast<int>(kGroundSets.size()) ||
      n >= static_cast<int>(setup.environmentTemplates.size()))
    return;
  const GroundSets& sets = kGroundSets[static_cast<std::size_t>(n)];
  currentEnvTemplate = setup.environmentTemplates[static_cast<std::size_t>(n)];
  environmentShown = n;
  currentgrounds =
      setup.*(currentLevelPassedCount == kSecondRace ? sets.secondRace : sets.otherRaces);
  PlayEnvironmentMusic(*this, n);
}

void GameManager::PaintSky(int n) {
  // Outside the colour tables the sky of the previous build stays.
  if (n < 0 || n >= static_cast<int>(bgColors.size())) return;
  if (Camera* camera = setup.cam.get())
    camera->setup.backgroundColor = bgColors[static_cast<std::size_t>(n)];
  RenderSettings::Of(scene()).fog.color = fogColors[static_cast<std::size_t>(n)];
}

void GameManager::BuildDuel() {
  ResetForBuild(false);
  // The duel is played in the environment its two races completed, as saved: after a restart
  // nothing in memory knows it yet.
  exteriorLoadIndex = Data().GeteExteriorLoadIndex();
  const int n = exteriorLoadIndex;
  ChooseEnvironment(n);
  PaintSky(n);
  GameObject& segment = scene().Instantiate(currentgrounds.at(0),
                                            Vec3(0.0f, -SegmentLayout::kFloorTop, kFirstSegmentZ),
                                            IdentityRotation());
  environmentObject = RefTo(scene().Instantiate(
      currentEnvTemplate, Vec3(0.0f, 0.0f, kDuelEnvironmentZ), IdentityRotation()));
  const Vec3 aimPoint = SegmentLayout::AimPoint(segment).Position();
  currentBaskets.push_back(RefTo(SegmentLayout::Basket(segment)));
  currentBasketPositions.push_back(aimPoint);
  // The duel is played at the stations of versusModePlayerPositions; nothing reads these.
  const float r = Random::Range(kDuelStandMin, kDuelStandMax);
  for (float offset : kDuelStandOffsets) playerPositions.emplace_back(0.0f, 0.0f, r + offset);
}

void GameManager::BuildRace() {
  ResetForBuild(true);
  currentLevel = Data().GetLvl();
  currentLevelPassedCount = Data().GetSublevelPassedCount();
  // A random environment for the race; the level-passed panel shows the stored one.
  const int n =
      currentLevel == 1 ? 1 : Random::Range(1, static_cast<int>(setup.environmentTemplates.size()));
  exteriorLoadIndex = n;
  if (currentLevelPassedCount >= kSubLevelsPerCycle) currentLevelPassedCount = 0;  // memory only
  ChooseEnvironment(n);
  PaintSky(n);
  for (int g = 0; g < setup.numberOfExteriorTemplates; ++g) BuildRaceSegment(g);
  // One coin row per build: each run lays the whole row, so one run per segment would stack
  // a coin on every point for each segment.
  if (currentLevelPassedCount == kSecondRace) invokeInitCoins.After(kInitCoinsAfter);
  environmentObject =
      RefTo(scene().Instantiate(currentEnvTemplate, Vec3(0.0f), IdentityRotation()));
  ResetScoreMultiplySlider();
}

void GameManager::BuildRaceSegment(int g) {
  const float z0 = SegmentLayout::kLength * static_cast<float>(g);
  const int r = Random::Range(0, static_cast<int>(currentgrounds.size()));
  // The last basket's segment is always the set's first template.
  const bool lastSegment = g == kLastRaceBasket;
  const ObjectTemplate& ground = currentgrounds.at(
      !lastSegment && currentLevel >= kRandomTemplatesFrom ? static_cast<std::size_t>(r) : 0);
  GameObject& segment = scene().Instantiate(
      ground, Vec3(0.0f, -SegmentLayout::kFloorTop, z0 + kFirstSegmentZ), IdentityRotation());
  if (currentLevel <= kEarlyBlockersUpTo && g == 1 && currentLevelPassedCount == kSecondRace)
    scene().Instantiate(setup.humanBlockersTemplate, Vec3(kBlockersX, 0.0f, kEarlyBlockersZ),
                        IdentityRotation());

  GameObject& basket = SegmentLayout::Basket(segment);
  BasketWrapperController* controller = basket.GetComponent<BasketWrapperController>();
  if (controller)
    for (const LevelTableRow& row : kLevelTable)
      if (row.segment == g && row.level == currentLevel) (controller->*row.call)();
  if (r == 0 && currentLevel >= kBlockersEverywhereFrom)
    scene().Instantiate(setup.humanBlockersTemplate,
                        Vec3(kBlockersX, 0.0f, z0 + kBlockersAheadOfSegment), IdentityRotation());
  if (currentLevel >= kRandomObstaclesFrom && Random::Range(0, 4) == 2 && controller)
    controller->TurnOnRandomObstacle();
  if (currentLevel >= kRandomMotionsFrom && Random::Range(0, 3) == 2 && controller)
    controller->MakeRandomBasketAnimation();

  currentBaskets.push_back(RefTo(basket));
  currentBasketPositions.push_back(SegmentLayout::AimPoint(segment).Position());
  playerPositions.emplace_back(0.0f, 0.0f, kStandingPointStep * static_cast<float>(g));
}

void GameManager::DestroyObjectByTag(const std::string& tag) {
  // Active objects only: collected coins stay in the scene, switched off.
  for (GameObject* object : scene().FindGameObjectsWithTag(tag)) scene().Destroy(*object);
}

void GameManager::InvokeInitCoins() {
  if (PlayerController* player = setup.playerController.get()) player->InitCoins();
}

void GameManager::InvokeDeleteBaskets() {
  for (const Ref<GameObject>& basket : currentBaskets)
    if (GameObject* b = basket.get()) b->SetActive(false);
}

float GameManager::GetBestEnemyPosition() const {
  // The four race opponents' holders.
  float best = -std::numeric_limits<float>::infinity();
  const std::size_t count = std::min<std::size_t>(setup.enemyWrappers.size(), 4);
  for (std::size_t i = 0; i < count; ++i)
    if (const EnemyWrapperController* holder = setup.enemyWrappers[i].get())
      best = std::max(best, holder->transform().Position().z);
  return best;
}

GameObject* GameManager::GetEnemyById(int id) const {
  if (id < 1 || id > static_cast<int>(setup.enemies.size())) return nullptr;
  return setup.enemies[static_cast<std::size_t>(id - 1)].get();
}

}  // namespace swish
