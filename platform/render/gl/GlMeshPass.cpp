#include "platform/render/gl/GlMeshPass.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/gl/GlCheck.h"
#include "platform/render/gl/GlFog.h"

namespace swish {

namespace {

constexpr auto kMaxBones = static_cast<int>(SkinnedMeshRenderer::kMaxBones);
// A coarser stand-in is drawn while it strays from the mesh by less than this on screen.
constexpr float kMaxErrorPixels = 1.0f;
// Past the fog's end anything goes; this keeps the sums finite.
constexpr float kLeastVisibility = 1e-3f;

// Rigid meshes and skinned ones differ only in where a vertex's world matrix comes from: one
// program draws both, so that a software rasteriser compiles its pipeline once, not twice, on
// the first frame; a rigid draw sets its model matrix and never uploads the bone palette.
//
// Light and fog are worked out per vertex and handed on with the pattern's coordinate in one
// vec4: a software rasteriser sets up every varying of every triangle on the main thread, and
// that set-up is most of a frame. Faces are culled, so only front faces reach the shader.
const char* const kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aBone;
uniform mat4 uViewProjection;
uniform bool uSkinned;
uniform mat4 uBones[BONE_COUNT];
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec3 uLightDirection;
uniform int uPattern;  // 0 none, 1 stripes, 2 panels, 3 seams
uniform float uPatternScale;
// x: the light's strength here, 0 to 1; y: fog visibility; zw: the pattern's coordinate, in
// pattern cells (stripes run along the object's local y, panels and seams along the uvs).
out vec4 vShade;
void main() {
  mat4 model = uSkinned ? uBones[min(int(aBone + 0.5), BONE_COUNT - 1)] : uModel;
  vec3 normal = uSkinned ? mat3(model) * aNormal : uNormalMatrix * aNormal;
  vec4 world = model * vec4(aPosition, 1.0);
  // Half-Lambert: the shadow side keeps its shape instead of going flat.
  float facing = dot(normalize(normal), -uLightDirection) * 0.5 + 0.5;
  vec2 cell = (uPattern == 1 ? vec2(aPosition.y, 0.0) : aUv) * uPatternScale;
  vShade = vec4(facing * facing, FogVisibility(world.xyz), cell);
  gl_Position = uViewProjection * world;
}
)";

const char* const kFragmentBody = R"(
in vec4 vShade;
uniform vec4 uColor;
uniform vec4 uPatternColor;
uniform int uPattern;
uniform int uUnlit;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;

// How much of the pattern colour shows here, 0 to 1, with soft edges against shimmering.
float Pattern() {
  if (uPattern == 1) {
    float s = vShade.z;
    float d = abs(fract(s) - 0.5) - 0.25;
    return clamp(0.5 - d / max(fwidth(s), 1e-4), 0.0, 1.0);
  }
  if (uPattern == 2) {
    vec2 cell = floor(vShade.zw);
    return mod(cell.x + cell.y, 2.0);
  }
  if (uPattern == 3) {
    vec2 g = vShade.zw;
    vec2 d = abs(fract(g + 0.5) - 0.5) / max(fwidth(g), vec2(1e-4));
    return 1.0 - clamp(min(d.x, d.y) - 0.5, 0.0, 1.0);
  }
  return 0.0;
}

void main() {
  vec3 color = mix(uColor, uPatternColor, Pattern() * uPatternColor.a).rgb;
  if (uUnlit == 0) color *= uAmbient + uLightColor * vShade.x;
  fragColor = vec4(mix(uFogColor, color, vShade.y), uColor.a);
}
)";

std::string VertexShader() {
  return std::string("#define BONE_COUNT ") + std::to_string(kMaxBones) + "\n" + kFogGlsl +
         kVertexBody;
}

std::string FragmentShader() { return std::string(kFogGlsl) + kFragmentBody; }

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
    : program_(VertexShader().c_str(), FragmentShader().c_str(), "mesh"),
      skinned_(program_.Uniform("uSkinned")),
      bones_(program_.Uniform("uBones")),
      model_(program_.Uniform("uModel")),
      normalMatrix_(program_.Uniform("uNormalMatrix")),
      color_(program_.Uniform("uColor")),
      patternColor_(program_.Uniform("uPatternColor")),
      pattern_(program_.Uniform("uPattern")),
      patternScale_(program_.Uniform("uPatternScale")),
      unlit_(program_.Uniform("uUnlit")) {}

void GlMeshPass::SetFrameUniforms(GlProgram& program, const FrameEnvironment& env) {
  program.Use();
  program.Set("uViewProjection", env.projection * env.view);
  program.Set("uLightDirection", env.lightDirection);
  program.Set("uLightColor", env.lightColor);
  program.Set("uAmbient", env.ambient);
  SetFogUniforms(program, env);
}

void GlMeshPass::SetView(const FrameEnvironment& env, int height) {
  // The view's six planes (Gribb and Hartmann), from the rows of the view-projection matrix,
  // each scaled so that it gives distances.
  const Mat4 rows = glm::transpose(env.projection * env.view);
  for (int i = 0; i < 3; ++i) {
    planes_[2 * i] = rows[3] + rows[i];
    planes_[2 * i + 1] = rows[3] - rows[i];
  }
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
  view_ = env.view;
  pixelsAtUnitDepth_ = 0.5f * static_cast<float>(height) * env.projection[1][1];
}

namespace {

// The most `linear` stretches a unit length.
float Stretch(const glm::mat3& linear) {
  return std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
}

}  // namespace

GlMeshPass::Bounds GlMeshPass::WorldBounds(const RenderFrame& frame, const MeshDraw& draw,
                                           const GpuMesh& gpu) {
  if (draw.boneCount == 0) {
    const float scale = Stretch(glm::mat3(draw.model));
    return {Vec3(draw.model * Vec4(gpu.center, 1.0f)), gpu.radius * scale, scale};
  }
  // A skinned mesh: the sphere of each bone's vertices where that bone has carried them, and
  // one sphere around them all.
  const Vec4 whole(gpu.center, gpu.radius);
  const std::size_t count =
      gpu.boneSpheres.empty() ? 1 : std::min<std::size_t>(gpu.boneSpheres.size(), draw.boneCount);
  boneBounds_.clear();
  Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  float scale = 0.0f;
  for (std::size_t b = 0; b < count; ++b) {
    const Vec4& sphere = gpu.boneSpheres.empty() ? whole : gpu.boneSpheres[b];
    if (sphere.w < 0.0f) continue;
    const Mat4& bone = frame.skinMatrices[draw.firstBone + b];
    const float stretch = Stretch(glm::mat3(bone));
    const Vec4 moved(Vec3(bone * Vec4(Vec3(sphere), 1.0f)), sphere.w * stretch);
    boneBounds_.push_back(moved);
    low = glm::min(low, Vec3(moved) - moved.w);
    high = glm::max(high, Vec3(moved) + moved.w);
    scale = std::max(scale, stretch);
  }
  if (boneBounds_.empty()) return {Vec3(draw.model[3]), 0.0f, 0.0f};
  Bounds bounds{(low + high) * 0.5f, 0.0f, scale};
  for (const Vec4& moved : boneBounds_)
    bounds.radius = std::max(bounds.radius, glm::distance(Vec3(moved), bounds.center) + moved.w);
  return bounds;
}

const GpuMesh* GlMeshPass::Pick(const RenderFrame& frame, const MeshDraw& draw) {
  const GpuMesh* const full = &cache_.Get(draw.mesh);
  const GpuMesh* gpu = full;
  const Bounds bounds = WorldBounds(frame, draw, *full);
  for (const Vec4& plane : planes_) {
    if (glm::dot(Vec3(plane), bounds.center) + plane.w < -bounds.radius) {
      ++counts_.culled;
      return nullptr;
    }
  }
  // Depth, not distance, sets the size on screen; the near side of the sphere, to be safe.
  const float depth = (view_ * Vec4(bounds.center, 1.0f)).z - bounds.radius;
  if (depth <= 0.0f) return gpu;
  const float pixelsPerUnit = bounds.scale * pixelsAtUnitDepth_ / depth;
  // Fog fades a difference with the rest of the colour: behind fog that leaves a tenth of the
  // colour, a stand-in may stray ten times as far before it shows as much.
  const float nearest = std::max(
      0.0f, glm::distance(bounds.center, frame.environment.cameraPosition) - bounds.radius);
  const float visibility = FogVisibilityAt(frame.environment.fog, nearest);
  const float allowedPixels = kMaxErrorPixels / std::max(visibility, kLeastVisibility);
  float error = 0.0f;
  for (const Mesh* mesh = draw.mesh.get(); mesh->coarser.mesh; mesh = mesh->coarser.mesh.get()) {
    error += mesh->coarser.error;
    if (error * pixelsPerUnit >= allowedPixels ||
        draw.subMesh >= mesh->coarser.mesh->SubMeshCount())
      break;
    gpu = &cache_.Get(mesh->coarser.mesh);
  }
  if (gpu != full) ++counts_.coarser;
  return gpu;
}

void GlMeshPass::Draw(const RenderFrame& frame, int height) {
  const FrameEnvironment& env = frame.environment;
  SetView(env, height);
  counts_ = {};
  SetFrameUniforms(program_, env);
  skinnedNow_ = -1;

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
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                        GL_ONE);  // keep the frame opaque
    glDepthMask(GL_FALSE);
    for (const MeshDraw* draw : seeThrough_) DrawOne(frame, *draw);
    glDepthMask(GL_TRUE);
  }
  glFrontFace(GL_CW);
  glBindVertexArray(0);
  counts_.bufferBytes = cache_.bytes();
  CheckGl("mesh pass");
}

void GlMeshPass::DrawOne(const RenderFrame& frame, const MeshDraw& draw) {
  static const Material kWhite;
  const Material& material = draw.material ? *draw.material : kWhite;
  const bool skinned = draw.boneCount > 0;
  const GpuMesh* gpu = Pick(frame, draw);
  // A stand-in may have left out every part of a submesh.
  if (!gpu || draw.subMesh >= gpu->indexCount.size() || gpu->indexCount[draw.subMesh] == 0) return;
  if (skinnedNow_ != (skinned ? 1 : 0)) {
    skinnedNow_ = skinned ? 1 : 0;
    GlProgram::Set(skinned_, skinnedNow_);
  }
  if (skinned) {
    const auto count = static_cast<GLsizei>(std::min<std::uint32_t>(draw.boneCount, kMaxBones));
    glUniformMatrix4fv(bones_, count, GL_FALSE, &frame.skinMatrices[draw.firstBone][0][0]);
  } else {
    GlProgram::Set(model_, draw.model);
    GlProgram::Set(normalMatrix_, glm::transpose(glm::inverse(glm::mat3(draw.model))));
  }
  GlProgram::Set(color_, material.color.ToLinear());
  GlProgram::Set(patternColor_, material.patternColor.ToLinear());
  GlProgram::Set(pattern_, PatternCode(material.pattern));
  GlProgram::Set(patternScale_, material.patternScale);
  GlProgram::Set(unlit_, material.unlit ? 1 : 0);
  // The scene is seen through a left-handed camera, where outward faces wind clockwise; a
  // mirroring transform turns them the other way.
  const bool mirrored = !skinned && glm::determinant(glm::mat3(draw.model)) < 0.0f;
  glFrontFace(mirrored ? GL_CCW : GL_CW);

  ++counts_.drawn;
  counts_.triangles += static_cast<long long>(gpu->indexCount[draw.subMesh] / 3);
  glBindVertexArray(gpu->vao);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(gpu->indexCount[draw.subMesh]), gpu->indexType,
                 reinterpret_cast<const void*>(gpu->firstIndex[draw.subMesh] * gpu->indexSize));
}

}  // namespace swish
