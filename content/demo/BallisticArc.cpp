/*
 * Evaluates, inverts and samples the drag-free motion formula with constant gravity.
 */
#include "content/demo/BallisticArc.h"

#include <cmath>

namespace swish {

Vec3 BallisticPoint(const Vec3& origin, const Vec3& velocity, const Vec3& gravity, float seconds) {
  return origin + velocity * seconds + gravity * (seconds * seconds * 0.5f);
}

Vec3 LaunchVelocity(const Vec3& origin, const Vec3& target, const Vec3& gravity,
                    float flightSeconds) {
  // The motion formula solved for v, so flightSeconds must not be zero: a level one-second throw
  // under gravity -10 leaves upward at 5.
  return (target - origin - gravity * (flightSeconds * flightSeconds * 0.5f)) / flightSeconds;
}

std::vector<Vec3> SampleFlight(const Vec3& origin, const Vec3& velocity, const Vec3& gravity,
                               float stepSeconds, float endSeconds) {
  std::vector<Vec3> points;
  // Counted in whole steps, so that rounding never drops or doubles the last point.
  const int steps = static_cast<int>(std::floor(endSeconds / stepSeconds + 1e-4f));
  // One more than the steps, as both ends are included: 23 steps give 24 points.
  points.reserve(static_cast<std::size_t>(steps) + 1);
  for (int k = 0; k <= steps; ++k)
    points.push_back(
        BallisticPoint(origin, velocity, gravity, static_cast<float>(k) * stepSeconds));
  return points;
}

}  // namespace swish
