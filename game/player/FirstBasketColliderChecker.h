#pragma once
// FirstBasketColliderChecker: the basket's upper trigger volume, which a ball falling through
// the hoop enters first. A player's ball raises the player's first flag; an opponent's ball
// raises its thrower's.
#include "game/player/BasketSensorLookup.h"
#include "platform/scene/Component.h"

namespace swish {

class FirstBasketColliderChecker : public Component {
 public:
  void Start() override { found.Find(scene()); }
  void OnTriggerEnter(GameObject& other) override;

 private:
  BasketSensorLookup found;
};

}  // namespace swish
