#include "platform/services/SdlHaptics.h"

#include <SDL.h>

namespace swish {

namespace {
// The two motors' strengths (the low-frequency one heavy, the high-frequency one sharp) and how
// long each pulse lasts.
struct Rumble {
  Uint16 low;
  Uint16 high;
  Uint32 milliseconds;
};

Rumble RumbleOf(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::LightImpact:
      return {0x4000, 0x4000, 20};  // a tap rather than a buzz
    case HapticPulse::Score:
      return {0x3000, 0xA000, 45};  // sharp: the high motor
    case HapticPulse::RimScore:
      return {0x8000, 0x2000, 90};  // dull: the low motor, longer
    case HapticPulse::LevelLost:
      return {0xC000, 0x6000, 350};
  }
  return {0, 0, 0};
}
}  // namespace

SdlHaptics::SdlHaptics() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlHaptics::~SdlHaptics() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* SdlHaptics::Controller() {
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  for (int i = 0; started_ && i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* candidate = SDL_GameControllerOpen(i);
    if (candidate && SDL_GameControllerHasRumble(candidate)) return controller_ = candidate;
    if (candidate) SDL_GameControllerClose(candidate);
  }
  return nullptr;
}

void SdlHaptics::Pulse(HapticPulse pulse) {
  const Rumble rumble = RumbleOf(pulse);
  if (SDL_GameController* controller = Controller())
    SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.milliseconds);
}

}  // namespace swish
