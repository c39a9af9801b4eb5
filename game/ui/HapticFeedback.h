#pragma once
// The game's haptic pulses: felt only while the haptics switch is on (GameManager::tapticStatus)
// and where the platform has haptics.
#include "platform/services/Haptics.h"

namespace swish {

class Component;

void PulseHaptics(Component& from, HapticPulse pulse);

}  // namespace swish
