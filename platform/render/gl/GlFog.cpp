#include "platform/render/gl/GlFog.h"

namespace swish {

void SetFogUniforms(GlProgram& program, const FrameEnvironment& environment) {
  const FogSettings& fog = environment.fog;
  program.Set("uFogMode", !fog.enabled ? 0 : fog.mode == FogMode::Linear ? 1 : 2);
  program.Set("uFogColor", Vec3(fog.color.ToLinear()));
  program.Set("uFogParams", Vec3(fog.start, fog.end, fog.density));
  program.Set("uCameraPosition", environment.cameraPosition);
}

}  // namespace swish
