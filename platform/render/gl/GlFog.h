#pragma once
// The fog every 3D shader applies, as GLSL to paste into a shader and the uniforms that drive
// it. Meshes take the visibility per vertex (their triangles are small against the fog's
// reach); the effects, big quads among them, apply it per fragment.
#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlProgram.h"

namespace swish {

// Declares the fog uniforms, `float FogVisibility(vec3 worldPosition)` (1 clear, 0 all fog)
// and `vec3 ApplyFog(vec3 colour, vec3 worldPosition)`.
inline constexpr const char* kFogGlsl = R"(
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;   // start, end, density
uniform vec3 uCameraPosition;

float FogVisibility(vec3 worldPosition) {
  if (uFogMode == 0) return 1.0;
  float d = distance(worldPosition, uCameraPosition);
  return uFogMode == 1
      ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0)
      : exp(-(uFogParams.z * d) * (uFogParams.z * d));
}

vec3 ApplyFog(vec3 color, vec3 worldPosition) {
  return mix(uFogColor, color, FogVisibility(worldPosition));
}
)";

void SetFogUniforms(GlProgram& program, const FrameEnvironment& environment);

// What FogVisibility gives at `distance` from the camera: 1 clear, 0 all fog.
float FogVisibilityAt(const FogSettings& fog, float distance);

}  // namespace swish
