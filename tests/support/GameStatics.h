#pragma once
// The game's program-wide state (the match flags and the race's lists, the player's and the
// opponents' shot flags, the outfit in use) outlives a scene, and so a test's scene. Every
// fixture that builds any part of the game calls ResetGameStatics() when it starts and when it
// ends, so that no test sees what another one left.
#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/player/PlayerController.h"

namespace swish::testing {

inline void ResetGameStatics() {
  GameManager::ResetStatics();
  PlayerController::ResetStatics();
  EnemyController::ResetStatics();
}

}  // namespace swish::testing
