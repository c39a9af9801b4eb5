#include "game/ui/HapticFeedback.h"

#include "game/flow/GameManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace swish {

// Drops the pulse when the switch is off or the services hold no haptics, so callers need no
// check.
void PulseHaptics(Component& from, HapticPulse pulse) {
  if (!GameManager::tapticStatus) return;
  if (Haptics* haptics = from.scene().services().haptics) haptics->Pulse(pulse);
}

}  // namespace swish
