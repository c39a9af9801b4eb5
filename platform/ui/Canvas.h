#pragma once
// Canvas: the root of the UI. Widgets are laid out on a 1080x1920 reference canvas and scaled
// uniformly to fit the window (letterboxed across the longer side), so the UI stays readable at
// any window size. Each frame's Render fills the draw list that the renderer draws on top of
// the scene.
#include <memory>

#include "platform/scene/SceneSystem.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

class Canvas : public SceneSystem {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  explicit Canvas(std::unique_ptr<FontAtlas> font);

  // The window's drawable size in pixels.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }

  FontAtlas& font() { return *font_; }
  const UiDrawList& drawList() const { return drawList_; }

 private:
  std::unique_ptr<FontAtlas> font_;
  UiDrawList drawList_;
  int screenWidth_ = 540;
  int screenHeight_ = 960;
};

}  // namespace swish
