#pragma once
// TrajectoryMarks: what makes the arc preview readable from the camera, drawn from the points the
// preview draws and shown and hidden with it (it sits on an object under the preview's): a soft
// glow along the arc, the arc's shadow on the floor, and a ring the size of the hoop where the
// arc comes down through the hoop's height, to be judged against the hoop itself.
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class LineRenderer;
class TrajectoryRenderer;

class TrajectoryMarks : public Component {
 public:
  static constexpr int kRingPoints = 33;  // a closed loop: the last point meets the first

  struct Setup {
    Ref<TrajectoryRenderer> arc;
    Ref<LineRenderer> glow;     // wider, under the arc: its edge
    Ref<LineRenderer> shadow;   // on the floor under the arc
    Ref<LineRenderer> landing;  // the ring
    float markHeight = 3.0f;    // the rim's height, metres
    float ringRadius = 0.45f;   // the rim's inner radius
    float floorHeight = 0.02f;  // the shadow just over the floor
  };
  Setup setup;

  void LateUpdate() override;

  // Where the arc through `points` first comes down through `height`, between two of its points;
  // false when it never does.
  static bool Landing(std::span<const Vec3> points, float height, Vec3& at);

 private:
  std::vector<Vec3> scratch_;
};

}  // namespace swish
