#pragma once
// The fog every 3D shader applies, as GLSL to paste into a shader and the uniforms that drive
// it. Every pass takes the visibility per vertex and hands it on: a software rasteriser pays for
// each fragment's work, and the scene's triangles are small against the fog's reach.
#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlProgram.h"

namespace swish {

// Declares the fog uniforms and `float FogVisibility(vec3 worldPosition)` (1 clear, 0 all fog).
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
)";

void SetFogUniforms(GlProgram& program, const FrameEnvironment& environment);

// What FogVisibility gives at `distance` from the camera: 1 clear, 0 all fog.
float FogVisibilityAt(const FogSettings& fog, float distance);

}  // namespace swish
