#pragma once
// The fog every 3D shader applies, as GLSL to paste into a fragment shader and the uniforms
// that drive it.
#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlProgram.h"

namespace swish {

// Declares the fog uniforms and `vec3 ApplyFog(vec3 colour, vec3 worldPosition)`.
inline constexpr const char* kFogGlsl = R"(
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;   // start, end, density
uniform vec3 uCameraPosition;

vec3 ApplyFog(vec3 color, vec3 worldPosition) {
  if (uFogMode == 0) return color;
  float d = distance(worldPosition, uCameraPosition);
  float visible = uFogMode == 1
      ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0)
      : exp(-(uFogParams.z * d) * (uFogParams.z * d));
  return mix(uFogColor, color, visible);
}
)";

void SetFogUniforms(GlProgram& program, const FrameEnvironment& environment);

}  // namespace swish
