#include "platform/render/RenderSettings.h"

namespace swish {

RenderSettings& RenderSettings::Of(Scene& scene) {
  if (auto* settings = scene.GetSystem<RenderSettings>()) return *settings;
  return scene.AddSystem<RenderSettings>();
}

}  // namespace swish
