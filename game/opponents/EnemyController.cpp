/*
 * Runs one opponent as a chain of delayed calls: StartThrowing repeats Prepare, which fixes the
 * launch velocity and schedules Throw, which in turn schedules InvokeThrow to release a pooled
 * ball. Scores come back through the two shared flags and CheckIfBothCollided, which raises
 * successfullThrowCount. In a race that count picks both the next target basket and the next
 * standing point, so whatever changes it must also move the holder.
 */
#include "game/opponents/EnemyController.h"

#include <cstddef>
#include <string>

#include "game/audio/CuePlayer.h"
#include "game/flow/GameManager.h"
#include "game/opponents/BotNicknames.h"
#include "game/opponents/EnemyAim.h"
#include "game/player/BallPoolingController.h"
#include "game/player/PlayerController.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/DebugLines.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace swish {

bool EnemyController::isFirstCollided = false;
bool EnemyController::isSecondCollided = false;

namespace {

// The rhythm, in game seconds: the first aim 2 s after the start, the throw swing 1 s after an
// aim, and the ball leaving 0.6 s into the swing.
constexpr float kFirstAimAfter = 2.0f;
// Must stay above the 1.6 s from aim to release, because Prepare overwrites the single `speed`
// that InvokeThrow reads. At 2 s the ball has left 0.4 s before the next aim.
constexpr float kShortestPeriod = 2.0f;
constexpr float kLongestPeriod = 4.0f;
constexpr float kSwingAfterAim = 1.0f;
constexpr float kReleaseIntoSwing = 0.6f;
// A catch-up step waits 2 to 4 s, and only moves an opponent more than this far behind.
constexpr float kShortestCatchUpWait = 2.0f;
constexpr float kLongestCatchUpWait = 4.0f;
constexpr float kCatchUpDistance = 1.0f;

constexpr int kRaceScoresToFinish = 4;
constexpr int kBallsInPool = 3;
constexpr int kOutfitsOffered = 5;  // ids 0 to 4

int DrawInt(int from, int to) { return Random::Range(from, to + 1); }  // both ends included

}  // namespace

void EnemyController::ResetStatics() {
  isFirstCollided = false;
  isSecondCollided = false;
}

void EnemyController::Start() {
  if (setup.gameManager) return;
  if (GameObject* found = scene().FindWithTag("gamemanager"))
    setup.gameManager = RefTo(*found->GetComponent<GameManager>());
}

void EnemyController::StartThrowing() {
  prepare.Repeat(kFirstAimAfter, Random::Range(kShortestPeriod, kLongestPeriod));
}

void EnemyController::Prepare() {
  // The repeat keeps ticking before the game starts; those ticks do nothing, and aiming begins
  // with the first tick after the flag is set.
  if (!GameManager::gameStarted) return;
  SetAnimatorBool("ispreparingtothrow", true);
  const std::vector<Vec3>& targets = GameManager::currentBasketPositions;
  // A duel aims at basket 0 every time; in a race, two scores so far mean basket 2.
  const std::size_t target = GameManager::isVersusMode ? 0u : std::size_t(successfullThrowCount);
  // A race is over for this opponent after its fourth score: it keeps the preparing pose.
  if (!GameManager::isVersusMode && successfullThrowCount >= kRaceScoresToFinish) return;
  if (target >= targets.size()) return;  // no basket laid for it
  const float k = DrawVerticalFactor(GameManager::isVersusMode, enemyCurrentLevel);
  // The velocity is fixed now, not at release, so moving the opponent in between does not alter
  // it. A target 2 m higher and 5 m further along z gives (0, 7.4, 5) with the aimed factor 3.7.
  speed = shootVector = AimVelocity(transform().Position(), targets[target], k);
  throwCall.After(kSwingAfterAim);
}

void EnemyController::Throw() {
  SetAnimatorBool("isthrowing", true);
  SetAnimatorBool("ispreparingtothrow", false);
  // Both calls fall due at the same delay, so the pose flags drop as the ball leaves and are clear
  // for the next aim.
  resetAnimator.After(kReleaseIntoSwing);
  invokeThrow.After(kReleaseIntoSwing);
}

void EnemyController::ResetAnimator() {
  SetAnimatorBool("isthrowing", false);
  SetAnimatorBool("ispreparingtothrow", false);
}

void EnemyController::InvokeThrow() {
  // With fewer than three entries nothing is thrown, which keeps ballID, 0 to 2, inside the list.
  if (setup.balls.size() < kBallsInPool) return;
  GameObject* ball = setup.balls[std::size_t(ballID)].get();
  // Advances before the null check, so an empty slot costs one throw instead of blocking the
  // rotation.
  ballID = (ballID + 1) % kBallsInPool;
  if (!ball) return;
  const Vec3 from = setup.ballThrowPosition ? setup.ballThrowPosition->transform().Position()
                                            : transform().Position();
  if (auto* pooled = ball->GetComponent<BallPoolingController>()) pooled->ActivateBall(from);
  // Set after the activation, so the throw's velocity is the last one given to the body here.
  if (auto* body = ball->GetComponent<Rigidbody>()) body->SetVelocity(speed);
}

void EnemyController::FirstCollided() { isFirstCollided = true; }
void EnemyController::SecondCollided() { isSecondCollided = true; }

void EnemyController::CheckIfBothCollided() {
  if (!isFirstCollided || !isSecondCollided) return;
  const int n = ++successfullThrowCount;
  GameManager* manager = setup.gameManager.get();
  GameObject* holder = setup.playerWrapper.get();

  if (GameManager::isVersusMode) {
    if (GameManager::gameStarted) PlayCue(*this, Cue::BossScore);
    if (manager) manager->AddBossFightBossScore();
    const std::vector<Vec3>& stations =
        manager ? manager->GetVersusModePlayerPositions() : std::vector<Vec3>{};
    if (!holder || stations.empty()) return;
    // n already includes this score, so with three stations successive scores lead to 1, 2, 0 and
    // 1 again.
    const std::size_t i = std::size_t(n) % stations.size();
    const Vec3 world = holder->transform().Position();
    holder->transform().SetLocalPosition(Vec3(world.x, world.y, stations[i].z));
    return;
  }

  if (GameManager::gameStarted) PlayCue(*this, Cue::RivalScore);
  if (n >= kRaceScoresToFinish) {
    // The first finisher decides the race; a level already decided only stops the throws.
    if (GameManager::gameStarted && manager) manager->FinishGameOver();
    // Stops further aims; a swing already scheduled still runs to its end.
    prepare.Cancel();
    return;
  }
  if (std::size_t(n) >= GameManager::playerPositions.size()) return;
  MoveHolderToZ(GameManager::playerPositions[std::size_t(n)].z);
  // Compared after the holder has moved, so the crown call depends on the opponent's new place
  // being ahead of the player.
  if (holder && manager && manager->GetPlayerPosition().z < holder->transform().Position().z)
    manager->ShowHidePlayerCrown();
}

void EnemyController::MoveEnemyToNextBasket() {
  invokeMoveEnemyToNextBasket.After(Random::Range(kShortestCatchUpWait, kLongestCatchUpWait));
  // The balls are reset at once; only the step itself waits.
  ResetBalls();
}

void EnemyController::InvokeMoveEnemyToNextBasket() {
  GameObject* holder = setup.playerWrapper.get();
  GameManager* manager = setup.gameManager.get();
  if (!holder || !manager) return;
  // Measured when the wait ends, not when the step was requested, so an opponent that has closed
  // the gap meanwhile stays put. Player at z 64 and holder at 32 gives 32, and the step goes
  // ahead.
  const float behindBy = manager->GetPlayerPosition().z - holder->transform().Position().z;
  if (!(behindBy > kCatchUpDistance)) return;
  // Past the last standing point there is nowhere to go: the step is skipped.
  const std::size_t next = std::size_t(successfullThrowCount) + 1;
  if (next >= GameManager::playerPositions.size()) return;
  // Raised without a score so that the next race aim matches the new standing point: from 1 it
  // goes to 2, and basket 2 is the next target.
  successfullThrowCount = int(next);
  MoveHolderToZ(GameManager::playerPositions[next].z);
}

void EnemyController::ResetBalls() {
  for (const Ref<GameObject>& ball : setup.balls)
    if (GameObject* b = ball.get())
      if (auto* pooled = b->GetComponent<BallPoolingController>()) pooled->ResetBall();
}

void EnemyController::InitEnemy() {
  if (GameManager* manager = setup.gameManager.get())
    enemyCurrentLevel = manager->GetCurrentLevel();

  // Redrawn until it differs from the player's outfit, which leaves the other ids equally likely.
  // A player's id outside 0 to 4 lets the first draw stand.
  int outfit = DrawInt(0, kOutfitsOffered - 1);
  while (outfit == PlayerController::currentSkinId) outfit = DrawInt(0, kOutfitsOffered - 1);
  const KnifeShopManager* shop = setup.shopManager.get();
  if (SkinnedMeshRenderer* mesh = setup.humanMesh.get(); mesh && shop) {
    MaterialList materials = mesh->materials();
    // Guarantees slots 0 to 2 for the writes below; a longer list keeps its further materials.
    if (materials.size() < 3) materials.resize(3);
    materials[2] = shop->GetClothMaterial(outfit);
    materials[1] = DrawInt(0, 1) == 1 ? shop->GetBodyMaterial() : shop->GetBodyMaterialWhite();
    materials[0] = shop->GetShoesMaterials(outfit);
    mesh->SetMaterials(std::move(materials));
  }

  // Every row but the last can be drawn.
  const int row = DrawInt(0, int(kBotNicknames.size()) - 2);
  if (TextMesh* label = setup.enemyName.get())
    label->setup.text = std::string(kBotNicknames[std::size_t(row)]);
}

void EnemyController::ResetEnemy() {
  prepare.Cancel();
  if (GameObject* holder = setup.playerWrapper.get()) {
    holder->SetActive(false);
    holder->transform().SetPosition(setup.enemyInitialPos);
  }
  // Back to 0 together with the holder's position, so the next race aim starts at the first basket
  // again.
  successfullThrowCount = 0;
}

void EnemyController::MoveHolderToZ(float z) {
  GameObject* holder = setup.playerWrapper.get();
  if (!holder) return;
  const Vec3 at = holder->transform().Position();
  holder->transform().SetPosition(Vec3(at.x, at.y, z));
}

void EnemyController::SetAnimatorBool(const char* name, bool value) {
  // Without an animator only the poses are lost: the throw is timed by the delayed calls, not by
  // the animation.
  if (Animator* animator = setup.humanAnimator.get()) animator->SetBool(name, value);
}

void EnemyController::DrawPlane(const Vec3& normal, const Vec3& position) const {
  DebugLines::Of(scene()).DrawPlane(normal, position);
}

}  // namespace swish
