/*
 * Builds two perpendicular vectors across the normal, each as long as it, and joins their tips
 * into the square.
 */
#include "platform/render/PlaneOutline.h"

#include <cmath>

namespace swish {

std::array<DebugLines::Segment, 7> PlaneOutline(const Vec3& normal, const Vec3& position) {
  const float length = glm::length(normal);
  // Any direction across the normal: crossed with the world axis it is least aligned with.
  Vec3 across(0.0f);
  if (length > 0.0f) {
    const Vec3 n = normal / length;
    // Crossing with a nearly parallel axis would give a vector too short to normalise reliably.
    // Normal (0, 2, 0) takes the x axis, so across is (0, 0, -2) and other is (-2, 0, 0).
    const Vec3 axis = std::fabs(n.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    across = glm::normalize(glm::cross(n, axis)) * length;
  }
  const Vec3 other = length > 0.0f ? glm::cross(normal / length, across) : Vec3(0.0f);
  const std::array<Vec3, 4> corners{position + across, position + other, position - across,
                                    position - other};
  constexpr Color32 kRed{255, 0, 0, 255};
  constexpr Color32 kGreen{0, 255, 0, 255};
  return {{{corners[0], corners[1], kRed},
           {corners[1], corners[2], kRed},
           {corners[2], corners[3], kRed},
           {corners[3], corners[0], kRed},
           {corners[0], corners[2], kRed},
           {corners[1], corners[3], kRed},
           {position, position + normal, kGreen}}};
}

}  // namespace swish
