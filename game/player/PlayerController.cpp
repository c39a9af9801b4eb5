#include "game/player/PlayerController.h"

namespace swish {

int PlayerController::currentSkinId = 0;

// The player figure's work fills these in: the outfit and ball materials, the start pose, the
// name label, the crown, and the win and loss animations with their camera moves.
void PlayerController::InitPlayer() {}
void PlayerController::ResetPlayer() {}
void PlayerController::InitCoins() {}
std::string PlayerController::GetPlayerName() const { return {}; }
void PlayerController::CheckIfPlayerNameIsEmpty() {}
void PlayerController::RotatePlayerName() {}
void PlayerController::RotatePlayerNameBack() {}
void PlayerController::ShowHidePlayerCrown(bool /*isFirst*/) {}
void PlayerController::PlayerFinishAnimation() {}
void PlayerController::PlayerGamOverAnimation() {}

}  // namespace swish
