#include "platform/services/SdlHaptics.h"

#include <SDL.h>

namespace swish {

namespace {
// A tap rather than a buzz: a quarter of full strength for 20 ms.
constexpr Uint16 kStrength = 0x4000;
constexpr Uint32 kMilliseconds = 20;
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

void SdlHaptics::LightImpact() {
  if (SDL_GameController* controller = Controller())
    SDL_GameControllerRumble(controller, kStrength, kStrength, kMilliseconds);
}

}  // namespace swish
