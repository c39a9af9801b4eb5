/*
 * Turns a ball's entry into the lower trigger into a resolved shot. The entry raises the thrower's
 * second flag and then asks that thrower whether the shot counts; for the player, a score also
 * starts this basket's effects, which rely on the state the check has just left behind. Balls are
 * told apart by tag, and entries are ignored while no match runs.
 */
#include "game/player/SecondBasketColliderCheck.h"

#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/player/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace swish {

namespace {
constexpr float kPerfectParticlesSeconds = 1.0f;

// Shows an effect's object, starting it over when it still shows from the score before (the
// duel's one basket scores again and again).
void Replay(GameObject& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}
}  // namespace

void SecondBasketColliderCheck::OnTriggerEnter(GameObject& other) {
  if (!GameManager::gameStarted) return;
  if (other.CompareTag("ball") && (GameManager::isVersusMode || i == 0)) {
    PlayerController& player = found.Player(scene());
    // Raised before the check: in a race the check fails unless this flag and the first one are
    // both up.
    player.SecondCollided();
    if (player.CheckIfBothCollided()) {
      // Counted only on a score, so a ball that fails the check leaves the basket open for the
      // next one.
      if (!GameManager::isVersusMode) ++i;
      ScoreEffects();
    }
  }
  if (other.CompareTag("enemyball")) {
    if (EnemyController* thrower = found.ThrowerOf(scene(), other)) {
      thrower->SecondCollided();
      thrower->CheckIfBothCollided();
    }
  }
}

void SecondBasketColliderCheck::ScoreEffects() {
  // ScoreShot has set or cleared isPerfect within the check just made, so it describes this very
  // shot.
  if (PlayerController::isPerfect && setup.perfectParticels) {
    Replay(*setup.perfectParticels);
    invokeDeactivatePerfectParticles.After(kPerfectParticlesSeconds);
  }
  if (setup.scoreTextObject) Replay(*setup.scoreTextObject);
  if (setup.basketParticles) Replay(setup.basketParticles->gameObject());
  if (setup.basketCircleSpriteAnimator) setup.basketCircleSpriteAnimator->Play("basketSplash", 0);
  if (!GameManager::isVersusMode) ChangeToGreenMaterial();
}

void SecondBasketColliderCheck::ChangeToGreenMaterial() {
  for (const Ref<MeshRenderer>& part : {setup.basketballHoop, setup.basketballBoard})
    if (part) part->SetMaterials({setup.basketballHoopGreenMaterial});
}

void SecondBasketColliderCheck::InvokeDeactivatePerfectParticles() {
  setup.perfectParticels->SetActive(false);
}

}  // namespace swish
