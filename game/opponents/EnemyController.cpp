#include "game/opponents/EnemyController.h"

namespace swish {

// The opponent thrower's work starts its repeating "Prepare" rhythm here.
void EnemyController::StartThrowing() {}
void EnemyController::ResetEnemy() {}
void EnemyController::InitEnemy() {}

}  // namespace swish
