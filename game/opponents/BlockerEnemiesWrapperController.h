#pragma once
// BlockerEnemiesWrapperController: on a pair of blocker figures that the level build places in
// front of some baskets. The first figure shows as soon as the pair starts, the second a second
// later.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameObject;

class BlockerEnemiesWrapperController : public Component {
 public:
  struct Setup {
    Ref<GameObject> enemy1;
    Ref<GameObject> enemy2;
  };
  Setup setup;

  void Start() override;

 private:
  void InvokeEnemy2Activation();

  DelayedCall invokeEnemy2Activation{*this, "InvokeEnemy2Activation",
                                     [this] { InvokeEnemy2Activation(); }};
};

}  // namespace swish
