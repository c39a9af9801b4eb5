#pragma once
// CoinController: a coin of a coin row, collected once when one of the player's balls flies
// through it: it pays one coin into the store and gives a light haptic pulse while haptics are
// on. The coin template carries the tag "coin", by which the level build removes the row.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class DataManager;
class ParticleSystem;

class CoinController : public Component {
 public:
  struct Setup {
    Ref<ParticleSystem> particleObject;  // the sparkle of a collected coin
    Ref<GameObject> coin;                // the visible body, hidden once collected
    // The store; when unset, found by its tag "datamanager" as the coin is made.
    Ref<DataManager> dataManager;
  };
  Setup setup;

  void Awake() override;
  void OnTriggerEnter(GameObject& other) override;

  bool IsActive() const { return isActive; }

 private:
  bool isActive = true;
};

}  // namespace swish
