#pragma once
// EnemyController: a computer opponent's thrower. Here, what the match controller calls when a
// level starts; the aim, the throw rhythm and the opponent's moves are added by its own work.
#include "platform/scene/Component.h"

namespace swish {

class EnemyController : public Component {
 public:
  // Starts the opponent's throw rhythm.
  void StartThrowing();
  // At every level build: back to the start of its track, then dressed for the level.
  void ResetEnemy();
  void InitEnemy();
};

}  // namespace swish
