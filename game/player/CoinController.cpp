#include "game/player/CoinController.h"

#include "game/audio/CuePlayer.h"
#include "game/progress/DataManager.h"
#include "game/ui/HapticFeedback.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"

namespace swish {

// At once when the coin is made: a ball can fly through it in the very next physics step, before
// the coin's first frame.
void CoinController::Awake() {
  if (setup.dataManager) return;
  if (GameObject* store = scene().FindWithTag("datamanager"))
    if (auto* data = store->GetComponent<DataManager>()) setup.dataManager = RefTo(*data);
}

void CoinController::OnTriggerEnter(GameObject& other) {
  if (!isActive || !other.CompareTag("ball")) return;
  if (setup.particleObject) setup.particleObject->Play();
  if (setup.coin) setup.coin->SetActive(false);
  setup.dataManager->AddGems(1);
  PlayCue(*this, Cue::Coin);
  PulseHaptics(*this, HapticPulse::LightImpact);
  isActive = false;
}

}  // namespace swish
