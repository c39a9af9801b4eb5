#pragma once
// RenderSettings: the scene's fog and ambient light, reached with RenderSettings::Of(scene).
#include "platform/scene/Math.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

namespace swish {

enum class FogMode {
  Linear,              // none before `start`, full at `end` (scene units from the camera)
  ExponentialSquared,  // 1 - exp(-(density * distance)^2)
};

struct FogSettings {
  bool enabled = false;
  Color32 color{128, 128, 128, 255};
  FogMode mode = FogMode::Linear;
  float start = 20.0f;
  float end = 150.0f;
  float density = 0.01f;
};

class RenderSettings : public SceneSystem {
 public:
  // The scene's settings, made with their defaults on first use.
  static RenderSettings& Of(Scene& scene);

  FogSettings fog;
  // Light that reaches every surface, whatever its facing.
  Color32 ambientColor{110, 110, 120, 255};
};

}  // namespace swish
