/*
 * Holds a line's points and works out their world positions and tinted colour; the count has to be
 * set first, since the setters write only to points that exist.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace swish {

void LineRenderer::SetPositionCount(int count) {
  points_.resize(static_cast<std::size_t>(std::max(0, count)), Vec3(0.0f));
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) {
  // With 3 points held, 5 given positions fill all 3, while 2 given leave the third as it was.
  const std::size_t n = std::min(points_.size(), positions.size());
  std::copy_n(positions.begin(), n, points_.begin());
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index >= 0 && static_cast<std::size_t>(index) < points_.size())
    points_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::AppendWorldPoints(std::vector<Vec3>& out) const {
  if (setup.useWorldSpace) {
    out.insert(out.end(), points_.begin(), points_.end());
    return;
  }
  const Mat4 toWorld = transform().LocalToWorld();
  for (const Vec3& p : points_) out.push_back(Vec3(toWorld * Vec4(p, 1.0f)));
}

Vec4 LineRenderer::DrawColor() const {
  // White multiplies as 1, leaving the line's own colour unchanged.
  const Vec4 tint = setup.material ? setup.material->color.ToLinear() : Vec4(1.0f);
  return setup.color.ToLinear() * tint;
}

}  // namespace swish
