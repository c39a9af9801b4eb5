#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlCheck.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace swish {

GlRenderer::GlRenderer() { CheckGl("renderer set-up"); }

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  try {
    return std::make_unique<GlRenderer>();
  } catch (const std::runtime_error& e) {
    error = e.what();
    return nullptr;
  }
}

void GlRenderer::DrawScene(Scene& scene, int width, int height) {
  GatherRenderFrame(
      scene, height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f, frame_);
  Canvas* canvas = scene.GetSystem<Canvas>();
  Draw(frame_, canvas ? &canvas->drawList() : nullptr, canvas ? &canvas->font() : nullptr, width,
       height);
}

void GlRenderer::Draw(const RenderFrame& frame, const UiDrawList* ui, FontAtlas* font, int width,
                      int height) {
  glViewport(0, 0, width, height);
  const Vec4& sky = frame.environment.clearColor;
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Under a UI that covers the window opaquely (a shop) the scene would be drawn for nobody; under
  // opaque bars it is drawn in the band between them.
  const int top = ui ? static_cast<int>(std::max(ui->hiddenAbove, 0.0f)) : 0;
  const int bottom =
      ui ? static_cast<int>(std::ceil(std::min(ui->hiddenBelow, float(height)))) : height;
  if (frame.environment.hasCamera && !(ui && ui->coversWindow) && top < bottom) {
    if (top > 0 || bottom < height) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, height - bottom, width, bottom - top);  // rows from the bottom
    }
    meshes_.Draw(frame, height);
    effects_.Build(frame, font);
    effects_.Draw(frame, fontTexture_, font);
    glDisable(GL_SCISSOR_TEST);
  }
  meshes_.cache().ReleaseGone();  // also while no camera draws, or buffers of gone meshes pile up
  if (ui && font) ui_.Draw(*ui, *font, fontTexture_, width, height);
  CheckGl("frame");
}

}  // namespace swish
