#pragma once
// How an opponent aims: the vertical factor k of a throw. The launch velocity is the distance to
// the aim point with its height scaled by k; k = kAimedFactor is the aimed throw, which reaches
// the aim point after one second of flight, and the whole numbers give flatter or steeper
// throws that rarely score. The chance of the aimed throw grows with the level.
#include "platform/scene/Math.h"

namespace swish {

inline constexpr float kAimedFactor = 3.7f;

// The launch velocity, in metres per second, of a throw aimed from `from` at `target` with the
// vertical factor k: the horizontal distance as it stands, the height to climb times k.
inline Vec3 AimVelocity(const Vec3& from, const Vec3& target, float k) {
  const Vec3 d = target - from;
  return Vec3(d.x, k * d.y, d.z);
}

// One draw from the shared generator: in a duel 1 in 3 aimed, otherwise 1, 2 or 3; in a race 1 in
// 7 aimed up to level 1, 1 in 3 on levels 2 and 3, 1 in 2 on 4 to 6 and 3 in 4 from 7 on,
// otherwise 0 to 4.
float DrawVerticalFactor(bool duel, int level);

}  // namespace swish
