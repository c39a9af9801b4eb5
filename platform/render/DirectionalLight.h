#pragma once
// DirectionalLight: sunlight shining along its object's forward axis (+z).
#include "platform/render/RenderWorld.h"
#include "platform/scene/Math.h"

namespace swish {

class DirectionalLight : public RenderComponent<DirectionalLight> {
 public:
  struct Setup {
    Color32 color{255, 244, 230, 255};
    float intensity = 1.0f;
  };
  Setup setup;
};

}  // namespace swish
