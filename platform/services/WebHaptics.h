#pragma once
// WebHaptics: the game's pulses as buzzes of the phone, through the browser's navigator.vibrate
// where it has one (WebHaptics.js); elsewhere (desktop browsers, iOS) they do nothing. A phone's
// motor only runs or stops, so each pulse is told apart by its length and rhythm. The game's
// haptics switch decides whether a pulse is asked for at all.
#include "platform/services/Haptics.h"

namespace swish {

class WebHaptics : public Haptics {
 public:
  void Pulse(HapticPulse pulse) override;
};

}  // namespace swish
