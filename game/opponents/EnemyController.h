#pragma once
// EnemyController: a computer opponent's thrower. Here, what the match controller calls when a
// level starts; the aim, the throw rhythm and the opponent's moves are added by its own work.
#include "platform/scene/Component.h"

namespace swish {

class EnemyController : public Component {
 public:
  // Starts the opponent's throw rhythm.
  void StartThrowing();
};

}  // namespace swish
