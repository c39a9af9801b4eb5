/*
 * Flattens a scene's live render components into the lists of one RenderFrame. GatherRenderFrame
 * clears the frame, then runs one gathering step per kind of content, each appending to its own
 * lists. Lines and skinned meshes refer to the shared linePoints and skinMatrices by index and
 * count, so those arrays can grow while draws are being added. Colours set on components are
 * converted to linear on the way.
 */
#include "platform/render/RenderFrame.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/DebugLines.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"

namespace swish {

namespace {

void GatherMeshes(const RenderWorld& world, RenderFrame& frame) {
  for (const MeshRenderer* renderer : world.Live<MeshRenderer>()) {
    if (!renderer->setup.mesh) continue;
    // The bone range is measured as the growth of skinMatrices around the append, so a renderer
    // that appends nothing gets a boneCount of 0. All its submeshes share the one range.
    const auto firstBone = static_cast<std::uint32_t>(frame.skinMatrices.size());
    renderer->AppendSkinMatrices(frame.skinMatrices);
    const auto boneCount = static_cast<std::uint32_t>(frame.skinMatrices.size()) - firstBone;
    const Mat4 model = renderer->transform().LocalToWorld();
    const Mesh& mesh = *renderer->setup.mesh;
    for (std::size_t i = 0; i < mesh.SubMeshCount(); ++i) {
      if (mesh.IndexCount(i) == 0) continue;
      // The draw shares ownership of the mesh but holds the material by plain pointer, so the
      // material has to outlive the use of the frame.
      frame.meshes.push_back(
          {renderer->setup.mesh, i, renderer->MaterialForSubMesh(i), model, firstBone, boneCount});
    }
  }
}

void GatherLines(const RenderWorld& world, RenderFrame& frame) {
  for (const LineRenderer* line : world.Live<LineRenderer>()) {
    if (line->positionCount() < 2) continue;  // a single point draws nothing
    const auto first = static_cast<std::uint32_t>(frame.linePoints.size());
    line->AppendWorldPoints(frame.linePoints);
    // A negative endWidth means the line keeps its starting width throughout.
    const float endWidth = line->setup.endWidth < 0.0f ? line->setup.width : line->setup.endWidth;
    frame.lines.push_back({first, static_cast<std::uint32_t>(line->positionCount()),
                           line->setup.width, endWidth, line->DrawColor(),
                           line->setup.sortingOrder});
  }
  // Stable, so lines of equal sortingOrder stay in the order they became live. Only the draws
  // move; their firstPoint indices remain valid.
  std::stable_sort(
      frame.lines.begin(), frame.lines.end(),
      [](const LineDraw& a, const LineDraw& b) { return a.sortingOrder < b.sortingOrder; });
}

// Runs after GatherLines has sorted, so debug lines end up behind every LineRenderer's in the
// list, whatever the sorting orders.
void GatherDebugLines(const Scene& scene, RenderFrame& frame) {
  const DebugLines* debug = scene.GetSystem<DebugLines>();
  if (!debug) return;
  for (const DebugLines::Segment& segment : debug->Segments()) {
    const auto first = static_cast<std::uint32_t>(frame.linePoints.size());
    frame.linePoints.push_back(segment.from);
    frame.linePoints.push_back(segment.to);
    frame.lines.push_back(
        {first, 2, DebugLines::kWidth, DebugLines::kWidth, segment.color.ToLinear()});
  }
}

// A label's placement: its own, or turned to the camera as the label asks.
Mat4 TextModel(const TextMesh& text, const Camera* camera) {
  const Transform& at = text.transform();
  if (!text.setup.faceCamera || camera == nullptr) return at.LocalToWorld();
  // Keeps the label's position and size but takes the camera's rotation in place of its own.
  const Mat4 place =
      glm::translate(Mat4(1.0f), at.Position()) * glm::mat4_cast(camera->transform().Rotation());
  // The absolute value stops a negative scale from mirroring the text.
  return glm::scale(place, glm::abs(at.LossyScale()));
}

void GatherEffects(Scene& scene, const RenderWorld& world, RenderFrame& frame) {
  for (const ParticleSystem* system : world.Live<ParticleSystem>())
    for (const Particle& p : system->particles())
      frame.sprites.push_back({p.position, system->SizeOf(p), system->ColorOf(p)});

  for (const ContactShadow* shadow : world.Live<ContactShadow>()) {
    const Vec3 position = shadow->transform().Position();
    const float height = position.y - shadow->setup.groundHeight;
    // Skips objects sunk more than a radius below the ground, and a fadeHeight that could not be
    // divided by.
    if (height < -shadow->setup.radius || shadow->setup.fadeHeight <= 0.0f) continue;
    // At height 0.5 with fadeHeight 2, fade is 0.75: the disc has 0.9 of its radius and 0.75 of
    // its opacity. Slightly below ground, the clamp holds fade at 1.
    const float fade = 1.0f - std::clamp(height / shadow->setup.fadeHeight, 0.0f, 1.0f);
    if (fade <= 0.0f) continue;
    frame.shadows.push_back({Vec3(position.x, shadow->setup.groundHeight, position.z),
                             shadow->setup.radius * (0.6f + 0.4f * fade),
                             shadow->setup.opacity * fade});
  }

  const Camera* camera = Camera::Main(scene);
  for (const TextMesh* text : world.Live<TextMesh>()) {
    if (text->setup.text.empty()) continue;
    frame.texts.push_back({text->setup.text, TextModel(*text, camera), text->setup.characterSize,
                           text->setup.color.ToLinear(), text->setup.anchor});
  }
}

void GatherCameraAndLight(Scene& scene, const RenderWorld& world, float aspect,
                          RenderFrame& frame) {
  FrameEnvironment& env = frame.environment;
  const RenderSettings& settings = RenderSettings::Of(scene);
  env.fog = settings.fog;
  env.ambient = Vec3(settings.ambientColor.ToLinear());
  // With no camera or no light, the matching fields keep the defaults that Clear restored.
  if (const Camera* camera = Camera::Main(scene)) {
    env.hasCamera = true;
    env.clearColor = camera->setup.backgroundColor.ToLinear();
    env.view = camera->ViewMatrix();
    env.projection = camera->ProjectionMatrix(aspect);
    env.cameraPosition = camera->transform().Position();
  }
  // The first light is the sun.
  if (const auto& lights = world.Live<DirectionalLight>(); !lights.empty()) {
    env.lightDirection = glm::normalize(lights.front()->transform().Forward());
    env.lightColor = Vec3(lights.front()->setup.color.ToLinear()) * lights.front()->setup.intensity;
  }
}

}  // namespace

// Emptying the vectors rather than replacing them lets their storage serve the next frame.
void RenderFrame::Clear() {
  environment = {};
  meshes.clear();
  skinMatrices.clear();
  lines.clear();
  linePoints.clear();
  sprites.clear();
  shadows.clear();
  texts.clear();
}

void GatherRenderFrame(Scene& scene, float aspect, RenderFrame& frame) {
  frame.Clear();
  const RenderWorld& world = RenderWorld::Of(scene);
  GatherCameraAndLight(scene, world, aspect, frame);
  GatherMeshes(world, frame);
  GatherLines(world, frame);
  GatherDebugLines(scene, frame);
  GatherEffects(scene, world, frame);
}

}  // namespace swish
