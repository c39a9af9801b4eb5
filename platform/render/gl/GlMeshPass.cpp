#include "platform/render/gl/GlMeshPass.h"

#include <algorithm>
#include <string>

#include "platform/render/gl/GlCheck.h"
#include "platform/render/gl/GlFog.h"

namespace swish {

namespace {

constexpr int kMaxBones = 32;

// Rigid meshes and skinned ones differ only in where a vertex's world matrix comes from;
// rigid ones are most of the scene, so they do without the bone palette.
const char* const kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aBone;
uniform mat4 uViewProjection;
#ifdef SKINNED
uniform mat4 uBones[32];
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vLocal;
void main() {
#ifdef SKINNED
  mat4 model = uBones[int(aBone + 0.5)];
  vNormal = mat3(model) * aNormal;
#else
  mat4 model = uModel;
  vNormal = uNormalMatrix * aNormal;
#endif
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vUv = aUv;
  vLocal = aPosition;
  gl_Position = uViewProjection * world;
}
)";

const char* const kFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vLocal;
uniform vec4 uColor;
uniform vec4 uPatternColor;
uniform int uPattern;  // 0 none, 1 stripes, 2 panels, 3 seams
uniform float uPatternScale;
uniform int uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;

// How much of the pattern colour shows here, 0 to 1, with soft edges against shimmering.
float Pattern() {
  if (uPattern == 1) {
    float s = vLocal.y * uPatternScale;
    float d = abs(fract(s) - 0.5) - 0.25;
    return clamp(0.5 - d / max(fwidth(s), 1e-4), 0.0, 1.0);
  }
  if (uPattern == 2) {
    vec2 cell = floor(vUv * uPatternScale);
    return mod(cell.x + cell.y, 2.0);
  }
  if (uPattern == 3) {
    vec2 g = vUv * uPatternScale;
    vec2 d = abs(fract(g + 0.5) - 0.5) / max(fwidth(g), vec2(1e-4));
    return 1.0 - clamp(min(d.x, d.y) - 0.5, 0.0, 1.0);
  }
  return 0.0;
}

void main() {
  vec4 base = mix(uColor, uPatternColor, Pattern() * uPatternColor.a);
  vec3 color = base.rgb;
  if (uUnlit == 0) {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    // Half-Lambert: the shadow side keeps its shape instead of going flat.
    float facing = dot(n, -uLightDirection) * 0.5 + 0.5;
    color *= uAmbient + uLightColor * facing * facing;
  }
  fragColor = vec4(ApplyFog(color, vWorld), uColor.a);
}
)";

std::string VertexShader(bool skinned) {
  return std::string("#version 330 core\n") + (skinned ? "#define SKINNED\n" : "") + kVertexBody;
}

std::string FragmentShader() {
  return std::string("#version 330 core\n") + kFogGlsl + kFragmentBody;
}

int PatternCode(MaterialPattern pattern) {
  switch (pattern) {
    case MaterialPattern::Stripes:
      return 1;
    case MaterialPattern::Panels:
      return 2;
    case MaterialPattern::Seams:
      return 3;
    case MaterialPattern::None:
      break;
  }
  return 0;
}

bool IsSeeThrough(const MeshDraw& draw) { return draw.material && draw.material->color.a < 255; }

}  // namespace

GlMeshPass::GlMeshPass()
    : rigid_(VertexShader(false).c_str(), FragmentShader().c_str(), "mesh"),
      skinned_(VertexShader(true).c_str(), FragmentShader().c_str(), "skinned mesh") {}

void GlMeshPass::SetFrameUniforms(GlProgram& program, const FrameEnvironment& env) {
  program.Use();
  program.Set("uViewProjection", env.projection * env.view);
  program.Set("uLightDirection", env.lightDirection);
  program.Set("uLightColor", env.lightColor);
  program.Set("uAmbient", env.ambient);
  SetFogUniforms(program, env);
}

void GlMeshPass::Draw(const RenderFrame& frame) {
  const FrameEnvironment& env = frame.environment;
  SetFrameUniforms(skinned_, env);
  SetFrameUniforms(rigid_, env);
  current_ = &rigid_;

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  seeThrough_.clear();
  for (const MeshDraw& draw : frame.meshes) {
    if (IsSeeThrough(draw)) {
      seeThrough_.push_back(&draw);
    } else {
      DrawOne(frame, draw);
    }
  }
  if (!seeThrough_.empty()) {
    const auto distance = [&](const MeshDraw* d) {
      return glm::distance(Vec3(d->model[3]), env.cameraPosition);
    };
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [&](const MeshDraw* a, const MeshDraw* b) { return distance(a) > distance(b); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const MeshDraw* draw : seeThrough_) DrawOne(frame, *draw);
    glDepthMask(GL_TRUE);
  }
  glFrontFace(GL_CW);
  glBindVertexArray(0);
  CheckGl("mesh pass");
}

void GlMeshPass::DrawOne(const RenderFrame& frame, const MeshDraw& draw) {
  static const Material kWhite;
  const Material& material = draw.material ? *draw.material : kWhite;
  const bool skinned = draw.boneCount > 0;
  GlProgram& program = skinned ? skinned_ : rigid_;
  if (current_ != &program) {
    program.Use();
    current_ = &program;
  }
  if (skinned) {
    const auto count = static_cast<GLsizei>(std::min<std::uint32_t>(draw.boneCount, kMaxBones));
    glUniformMatrix4fv(program.Uniform("uBones"), count, GL_FALSE,
                       &frame.skinMatrices[draw.firstBone][0][0]);
  } else {
    program.Set("uModel", draw.model);
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(draw.model))));
  }
  program.Set("uColor", material.color.ToLinear());
  program.Set("uPatternColor", material.patternColor.ToLinear());
  program.Set("uPattern", PatternCode(material.pattern));
  program.Set("uPatternScale", material.patternScale);
  program.Set("uUnlit", material.unlit ? 1 : 0);
  // The scene is seen through a left-handed camera, where outward faces wind clockwise; a
  // mirroring transform turns them the other way.
  const bool mirrored = !skinned && glm::determinant(glm::mat3(draw.model)) < 0.0f;
  glFrontFace(mirrored ? GL_CCW : GL_CW);

  const GpuMesh& gpu = cache_.Get(draw.mesh);
  if (draw.subMesh >= gpu.indexCount.size()) return;
  glBindVertexArray(gpu.vao);
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(gpu.indexCount[draw.subMesh]), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(gpu.firstIndex[draw.subMesh] * sizeof(std::uint32_t)));
}

}  // namespace swish
