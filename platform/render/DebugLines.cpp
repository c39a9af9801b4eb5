/*
 * Queues coloured segments on a system the scene holds; single lines and plane outlines share one
 * list, in call order, until BeginFrame empties it.
 */
#include "platform/render/DebugLines.h"

#include "platform/render/PlaneOutline.h"
#include "platform/scene/Scene.h"

namespace swish {

DebugLines& DebugLines::Of(Scene& scene) { return scene.GetOrAddSystem<DebugLines>(); }

void DebugLines::DrawLine(const Vec3& from, const Vec3& to, Color32 color) {
  segments_.push_back({from, to, color});
}

void DebugLines::DrawPlane(const Vec3& normal, const Vec3& position) {
  for (const Segment& line : PlaneOutline(normal, position)) segments_.push_back(line);
}

}  // namespace swish
