// PlayerController: the shot flags and their pulses, shot resolution, moving on.
#include "game/audio/CuePlayer.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/HapticFeedback.h"
#include "platform/animation/Animator.h"

namespace swish {

namespace {
constexpr float kFlagPulse = 2.0f;    // seconds a sensor's flag stays up after each setting
constexpr float kFollowDelay = 0.5f;  // seconds from a score to the jump to the next place
constexpr int kScoresToWinRace = 4;   // one per basket; fixed, whatever the track's length
constexpr int kRimScore = 150;
constexpr int kPerfectScore = 300;
}  // namespace

void PlayerController::FirstCollided() {
  isFirstCollided = true;
  resetFirstCollided.After(kFlagPulse);
}

void PlayerController::SecondCollided() {
  isSecondCollided = true;
  resetSecondCollided.After(kFlagPulse);
}

void PlayerController::CircleCollided() {
  isCircleCollided = true;
  resetCircleCollided.After(kFlagPulse);
}

void PlayerController::ResetFirstCollided() { isFirstCollided = false; }
void PlayerController::ResetSecondCollided() { isSecondCollided = false; }
void PlayerController::ResetCircleCollided() { isCircleCollided = false; }
void PlayerController::ResetIsPerfect() { isPerfect = false; }

void PlayerController::ScoreShot() {
  GameManager& manager = *setup.gameManager;
  if (isCircleCollided) {
    // A rim shot: it clears the mark of a perfect one before it, so only clean shots show the
    // perfect effects.
    ResetIsPerfect();
    PulseHaptics(*this, HapticPulse::RimScore);
    manager.AddScore(kRimScore);
    ++successfullThrowCount;
  } else {
    isPerfect = true;
    PlayCue(*this, Cue::Swish);
    PulseHaptics(*this, HapticPulse::Score);
    ++successfullThrowCount;
    manager.AddScore(kPerfectScore);
  }
  setup.cameraAnimator->Play("shake", 0);
}

bool PlayerController::CheckIfBothCollided() {
  GameManager& manager = *setup.gameManager;
  if (GameManager::isVersusMode) {
    ScoreShot();
    invokePlayerFollow.After(kFollowDelay);
    setup.screenSplashAnimator->Play("SplashAnimator", 0);
    manager.AddBossFightPlayerScore();
    return true;
  }
  if (!isFirstCollided || !isSecondCollided) return false;
  // The place before the figure moves on decides whether it leads.
  if (manager.GetBestEnemyPosition() < setup.playerWrapper->transform().Position().z)
    setup.playerCrown->SetActive(true);
  setup.swooshTextAnimator->Play("svoosh", 0);
  ScoreShot();
  if (successfullThrowCount >= kScoresToWinRace && GameManager::gameStarted) {
    manager.LevelPassed();
    PlayerFinishAnimation();
  } else {
    invokePlayerFollow.After(kFollowDelay);
    setup.screenSplashAnimator->Play("SplashAnimator", 0);
  }
  return true;
}

void PlayerController::InvokePlayerFollow() {
  Vec3 target;
  if (GameManager::isVersusMode) {
    const std::vector<Vec3>& stations = setup.gameManager->GetVersusModePlayerPositions();
    const int count = static_cast<int>(stations.size());
    if (count == 0) return;  // no duel stations: the figure stays where it is
    while (successfullThrowCount >= count) successfullThrowCount -= count;
    target = stations[static_cast<std::size_t>(successfullThrowCount)];
  } else {
    target = GameManager::playerPositions.at(static_cast<std::size_t>(successfullThrowCount));
  }
  Transform& holder = setup.playerWrapper->transform();
  const Vec3 at = holder.Position();
  holder.SetPosition(Vec3(at.x, at.y, target.z));
}

}  // namespace swish
