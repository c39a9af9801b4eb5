#pragma once
// GlRenderer: draws a frame with OpenGL 3.3 core into the current framebuffer: the sky (the
// main camera's background colour), the lit meshes with their patterns and fog, contact
// shadows, lines, particles and 3D text, then the UI of the scene's Canvas on top.
#include <memory>
#include <string>

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlEffectsPass.h"
#include "platform/render/gl/GlFontTexture.h"
#include "platform/render/gl/GlMeshPass.h"
#include "platform/render/gl/GlUiPass.h"

namespace swish {

class Scene;
class FontAtlas;
struct UiDrawList;

class GlRenderer {
 public:
  // Needs a current OpenGL 3.3 core (or WebGL 2) context. Null, with the reason in `error`,
  // when a shader does not build.
  static std::unique_ptr<GlRenderer> Create(std::string& error);
  // As Create, but throws std::runtime_error with the reason.
  GlRenderer();

  // Gathers the scene's live renderers and its Canvas (if it has one) and draws them into a
  // framebuffer of `width` x `height` pixels.
  void DrawScene(Scene& scene, int width, int height);
  // Draws gathered data; `ui` and `font` may be null.
  void Draw(const RenderFrame& frame, const UiDrawList* ui, FontAtlas* font, int width, int height);
  // What the last frame did with its meshes: drawn, culled, drawn coarser.
  const GlMeshPass::Counts& meshCounts() const { return meshes_.counts(); }

 private:
  RenderFrame frame_;
  GlMeshPass meshes_;
  GlEffectsPass effects_;
  GlUiPass ui_;
  GlFontTexture fontTexture_;
};

}  // namespace swish
