#pragma once
// ContactShadow: a soft dark disc on the ground under its object (balls, figures), fading as the
// object rises, so that things read as standing on or flying over the ground.
#include "platform/render/RenderWorld.h"

namespace swish {

class ContactShadow : public RenderComponent<ContactShadow> {
 public:
  struct Setup {
    float radius = 0.3f;        // scene units, on the ground
    float groundHeight = 0.0f;  // world height of the ground the disc lies on
    float fadeHeight = 4.0f;    // height above the ground at which the disc is gone
    float opacity = 0.45f;      // darkness at the centre, object on the ground
  };
  Setup setup;
};

}  // namespace swish
