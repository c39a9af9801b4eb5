#pragma once
// EnemyWrapperController: the holder of one opponent, which shows the opponent a moment after
// the level starts, behind a loading placeholder.
#include "platform/scene/Component.h"

namespace swish {

class EnemyWrapperController : public Component {
 public:
  // Shows the opponent after a random delay.
  void RandomInvokeActivateEnemy();
};

}  // namespace swish
