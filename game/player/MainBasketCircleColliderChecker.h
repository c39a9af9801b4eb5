#pragma once
// MainBasketCircleColliderChecker: the rim's solid collider. A player's ball that touches it
// makes the player's next score within 2 s a rim shot; opponents' balls are ignored.
#include "game/player/BasketSensorLookup.h"
#include "platform/scene/Component.h"

namespace swish {

class MainBasketCircleColliderChecker : public Component {
 public:
  void Start() override { found.Find(scene()); }
  void OnCollisionEnter(GameObject& other) override;

 private:
  BasketSensorLookup found;
};

}  // namespace swish
