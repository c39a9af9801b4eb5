#pragma once
// NetCatch: the net's hold on a ball that drops into it. On a trigger filling the top of the
// net, it takes most of the along-the-ground speed off any ball that enters, as a net does, so
// a ball that came in moving fast down the track falls on through the net to the lower sensor
// instead of flying out of the net's back. Touching the net is no rim contact.
#include "platform/scene/Component.h"

namespace swish {

class NetCatch : public Component {
 public:
  struct Setup {
    float keptShare = 0.25f;  // of the horizontal speed a ball keeps
  };
  Setup setup;

  void OnTriggerEnter(GameObject& other) override;
};

}  // namespace swish
