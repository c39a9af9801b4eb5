#pragma once
// The flight of a thrown ball with no drag: p(t) = o + v t + g t^2 / 2. The launcher aims with it
// and the arc line is drawn from it, so the drawn arc is the path the ball really flies.
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

// Where a ball launched from `origin` at `velocity` is after `seconds` under `gravity` (m/s^2).
Vec3 BallisticPoint(const Vec3& origin, const Vec3& velocity, const Vec3& gravity, float seconds);

// The launch velocity (m/s) that carries a ball from `origin` to `target` in `flightSeconds`.
Vec3 LaunchVelocity(const Vec3& origin, const Vec3& target, const Vec3& gravity,
                    float flightSeconds);

// Points of the flight every `stepSeconds` from the launch up to and including `endSeconds`.
std::vector<Vec3> SampleFlight(const Vec3& origin, const Vec3& velocity, const Vec3& gravity,
                               float stepSeconds, float endSeconds);

}  // namespace swish
