/*
 * Keeps render settings per scene by storing them as a system.
 */
#include "platform/render/RenderSettings.h"

namespace swish {

RenderSettings& RenderSettings::Of(Scene& scene) { return scene.GetOrAddSystem<RenderSettings>(); }

}  // namespace swish
