#include "platform/render/DebugLines.h"

#include "platform/scene/Scene.h"

namespace swish {

DebugLines& DebugLines::Of(Scene& scene) { return scene.GetOrAddSystem<DebugLines>(); }

void DebugLines::DrawLine(const Vec3& from, const Vec3& to, Color32 color) {
  segments_.push_back({from, to, color});
}

}  // namespace swish
