/*
 * Redraws three lines each frame from the points the arc preview holds: a copy for the glow, the
 * same points flattened to the floor, and a ring at the landing point. All three go through one
 * scratch buffer, so each is drawn before the next step overwrites it.
 */
#include "game/player/TrajectoryMarks.h"

#include <cmath>
#include <numbers>

#include "game/player/TrajectoryRenderer.h"
#include "platform/render/LineRenderer.h"

namespace swish {

bool TrajectoryMarks::Landing(std::span<const Vec3> points, float height, Vec3& at) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3& a = points[i - 1];
    const Vec3& b = points[i];
    // Only a falling segment passes, which keeps the divisor above zero. From 3.4 down to 2.9 with
    // height 3.0 the mix is 0.4 / 0.5 = 0.8.
    if (a.y >= height && b.y < height) {
      at = glm::mix(a, b, (a.y - height) / (a.y - b.y));
      return true;
    }
  }
  return false;
}

void TrajectoryMarks::LateUpdate() {
  const TrajectoryRenderer* arc = setup.arc.get();
  if (!arc) return;
  const std::span<const Vec3> points = arc->DrawnPoints();
  const auto draw = [this](LineRenderer* line) {
    if (!line) return;
    line->SetPositionCount(static_cast<int>(scratch_.size()));
    line->SetPositions(scratch_);
  };

  scratch_.assign(points.begin(), points.end());
  draw(setup.glow.get());

  for (Vec3& p : scratch_) p.y = setup.floorHeight;
  draw(setup.shadow.get());

  // Stays empty without a landing, so the line gets a count of 0 instead of the last ring.
  scratch_.clear();
  if (Vec3 centre; Landing(points, setup.markHeight, centre)) {
    for (int k = 0; k < kRingPoints; ++k) {
      const float angle = 2.0f * std::numbers::pi_v<float> * float(k) / float(kRingPoints - 1);
      scratch_.push_back(centre + setup.ringRadius * Vec3(std::cos(angle), 0.0f, std::sin(angle)));
    }
  }
  draw(setup.landing.get());
}

}  // namespace swish
