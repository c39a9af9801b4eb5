#pragma once
// LineRenderer: a polyline of `positionCount()` points, drawn as a flat ribbon that faces the
// camera. SetPositions takes a whole array and the line draws its first positionCount() points.
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Math.h"

namespace swish {

class LineRenderer : public RenderComponent<LineRenderer> {
 public:
  struct Setup {
    float width = 0.1f;  // scene units, at the first point
    // At the last point, the width between going evenly from one to the other; below 0: the
    // same as `width`.
    float endWidth = -1.0f;
    Color32 color;
    // Optional; its colour tints `color`.
    std::shared_ptr<Material> material;
    // Points are world positions; otherwise they are in the object's local space.
    bool useWorldSpace = true;
    // Lines are drawn over one another from the lowest order up (an outline under its line);
    // lines of one order in the order they came alive.
    int sortingOrder = 0;
  };
  Setup setup;

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Keeps the points already set; new ones start at the origin. Negative counts count as 0.
  void SetPositionCount(int count);
  // Copies the first positionCount() entries of `positions` (fewer if it is shorter).
  void SetPositions(const std::vector<Vec3>& positions);
  void SetPosition(int index, const Vec3& position);
  // The drawn points, in the space that `setup.useWorldSpace` names.
  std::span<const Vec3> Positions() const { return points_; }
  // The drawn points in world space, and the drawn colour.
  void AppendWorldPoints(std::vector<Vec3>& out) const;
  Vec4 DrawColor() const;

 private:
  std::vector<Vec3> points_;
};

}  // namespace swish
