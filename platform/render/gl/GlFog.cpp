/*
 * Hands the fog settings to a shader and computes the same visibility on the CPU; the formulas
 * here and in kFogGlsl must change together.
 */
#include "platform/render/gl/GlFog.h"

#include <algorithm>
#include <cmath>

namespace swish {

void SetFogUniforms(GlProgram& program, const FrameEnvironment& environment) {
  const FogSettings& fog = environment.fog;
  program.Set("uFogMode", !fog.enabled ? 0 : fog.mode == FogMode::Linear ? 1 : 2);
  program.Set("uFogColor", Vec3(fog.color.ToLinear()));
  program.Set("uFogParams", Vec3(fog.start, fog.end, fog.density));
  program.Set("uCameraPosition", environment.cameraPosition);
}

float FogVisibilityAt(const FogSettings& fog, float distance) {
  if (!fog.enabled) return 1.0f;
  if (fog.mode == FogMode::Linear)
    return std::clamp((fog.end - distance) / std::max(fog.end - fog.start, 1e-4f), 0.0f, 1.0f);
  // A density of 0.01 at distance 100 gives x = 1, a visibility of about 0.37.
  const float x = fog.density * distance;
  return std::exp(-x * x);
}

}  // namespace swish
