#include "game/opponents/EnemyWrapperController.h"

namespace swish {

// The opponent holders' work schedules "ActivateEnemy" here, after 0 to 2 s.
void EnemyWrapperController::RandomInvokeActivateEnemy() {}

}  // namespace swish
