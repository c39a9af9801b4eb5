#pragma once
// BackboardSound: the thud of a ball against a basket's board, on the board's object.
#include "platform/scene/Component.h"

namespace swish {

class BackboardSound : public Component {
 public:
  // The player's balls only: the opponents' lanes would drown the player's own shots.
  void OnCollisionEnter(GameObject& other) override;
};

}  // namespace swish
