#pragma once
// SdlHaptics: each pulse as a rumble of the first game controller that can rumble (the light
// impact a short, soft one); with none connected it does nothing. Needs SDL's game controller
// subsystem, which it starts and stops itself.
#include "platform/services/Haptics.h"

struct _SDL_GameController;

namespace swish {

class SdlHaptics : public Haptics {
 public:
  SdlHaptics();
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;
  ~SdlHaptics() override;

  void Pulse(HapticPulse pulse) override;

 private:
  // Looks for a controller when there is none or the one held was unplugged.
  _SDL_GameController* Controller();

  bool started_ = false;
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace swish
