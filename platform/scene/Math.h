#pragma once
// The maths types of the scene: GLM vectors and quaternions, and the 8-bit colour of the game.
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace swish {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline Quat IdentityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Whether two values hold the very same bits: -0 differs from +0 here, and a NaN equals itself.
// For "nothing changed, so what was worked out from it still holds".
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Four 8-bit channels; the renderer divides each by 255.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  Vec4 ToLinear() const { return Vec4(r, g, b, a) / 255.0f; }
  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace swish
