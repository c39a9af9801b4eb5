#pragma once
// ShopStage: the outfit shop's display stand. The UI is drawn over the scene, so the shop panel
// leaves a window open and this stand keeps the display figures in front of the main camera,
// standing in that window at a size that fills it, whatever the window's size and the camera's
// place on the track. The figure on show sways a little on its turntable, so its outfit reads
// from the front and the sides.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class Widget;

class ShopStage : public Component {
 public:
  struct Setup {
    Ref<Widget> window;             // the open part of the panel
    Ref<GameObject> backdrop;       // a unit square facing the camera, behind the figures
    Ref<GameObject> turntable;      // holds the display figures, their feet on its origin
    float figureHeight = 1.78f;     // metres
    float fill = 0.78f;             // of the window's height, for the figure
    float backdropDistance = 1.5f;  // metres behind the figures
    float swayDegrees = 28.0f;      // either side of facing the camera
    float swaySeconds = 5.0f;       // one sway there and back
  };
  Setup setup;

  void LateUpdate() override;
};

}  // namespace swish
