#pragma once
// EnemyWrapperController: the holder of one opponent. When a level starts it keeps the opponent
// out of sight behind a loading placeholder for a random moment, then shows it. The opponent's
// throwing is started by the match controller at the same time and does not wait for this.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class EnemyController;
class GameObject;

class EnemyWrapperController : public Component {
 public:
  struct Setup {
    Ref<GameObject> enemyLoadingWrapper;  // the placeholder, switched off before the opponent shows
    Ref<GameObject> enemyWrapper;         // holds the opponent's figure; switched on to show it
    Ref<EnemyController> enemyController;  // the opponent on this holder
  };
  Setup setup;

  // Shows the opponent 1 to 3 s from now: the placeholder goes after 0 to 2 s, the figure comes
  // a second later.
  void RandomInvokeActivateEnemy();

 private:
  void ActivateEnemy();
  void InvokeEnemyWrapper();

  DelayedCall activateEnemy{*this, "ActivateEnemy", [this] { ActivateEnemy(); }};
  DelayedCall invokeEnemyWrapper{*this, "InvokeEnemyWrapper", [this] { InvokeEnemyWrapper(); }};
};

}  // namespace swish
