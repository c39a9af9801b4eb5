#pragma once
// RenderFrame: everything one frame draws, as flat lists gathered from the scene's live render
// components, so that the GL backend (and tests) need no knowledge of components.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Math.h"

namespace swish {

class Scene;

// One submesh with its material. Skinned draws take their world matrices from
// RenderFrame::skinMatrices[firstBone, firstBone + boneCount) instead of `model`.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  std::size_t subMesh = 0;
  const Material* material = nullptr;  // null: plain white
  Mat4 model{1.0f};
  std::uint32_t firstBone = 0;
  std::uint32_t boneCount = 0;
};

struct LineDraw {
  std::uint32_t firstPoint = 0;  // into RenderFrame::linePoints
  std::uint32_t pointCount = 0;
  float width = 0.1f;     // at the first point
  float endWidth = 0.1f;  // at the last point
  Vec4 color{1.0f};
  int sortingOrder = 0;  // drawn from the lowest up
};

// A camera-facing soft disc: one particle.
struct SpriteDraw {
  Vec3 center;
  float size = 0.1f;  // diameter
  Vec4 color{1.0f};
};

// A soft dark disc lying flat on the ground.
struct ShadowDraw {
  Vec3 center;
  float radius = 0.3f;
  float opacity = 0.4f;
};

struct TextDraw {
  std::string text;
  Mat4 model{1.0f};
  float characterSize = 0.25f;
  Vec4 color{1.0f};
  TextAnchor anchor = TextAnchor::MiddleCenter;
};

// The point of view, the sky, the fog and the light of a frame.
struct FrameEnvironment {
  bool hasCamera = false;  // without one only the UI is drawn, over the clear colour
  Vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 cameraPosition{0.0f};
  FogSettings fog;
  Vec3 ambient{0.4f};
  Vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
  Vec3 lightColor{0.0f};                   // colour times intensity; black with no light
};

struct RenderFrame {
  FrameEnvironment environment;

  std::vector<MeshDraw> meshes;
  std::vector<Mat4> skinMatrices;
  std::vector<LineDraw> lines;
  std::vector<Vec3> linePoints;
  std::vector<SpriteDraw> sprites;
  std::vector<ShadowDraw> shadows;
  std::vector<TextDraw> texts;

  void Clear();
};

// Fills `frame` from the scene's live renderers, for a picture of `aspect` (width / height).
// Reuses the frame's storage, so a host keeps one frame and gathers into it every frame.
void GatherRenderFrame(Scene& scene, float aspect, RenderFrame& frame);

}  // namespace swish
