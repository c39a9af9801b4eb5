#pragma once
// GlUiPass: the UI's draw list over the scene, in window pixels with an orthographic
// projection, each command clipped to its rectangle. A glyph is one quad: its shadow, outline
// and fill are composed in one pass from the font atlas, and the depth test keeps each label's
// layers in order. The commands of the UI that have not changed for a few frames are laid over
// the scene from a picture of them (GlUiCache).
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlStream.h"
#include "platform/render/gl/GlUiCache.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

class FontAtlas;
class GlFontTexture;

class GlUiPass {
 public:
  GlUiPass();
  void Draw(const UiDrawList& list, const FontAtlas& font, GlFontTexture& fontTexture, int width,
            int height);

 private:
  // Draws the list's commands from `first` to before `last` into the framebuffer bound;
  // `picture`: into GlUiCache's picture, over transparent black, so that its alpha says how much
  // of what lies under it shows.
  void DrawTriangles(const UiDrawList& list, const FontAtlas& font, GlFontTexture& fontTexture,
                     int width, int height, std::size_t first, std::size_t last, bool picture);

  GlProgram program_;
  GlStream stream_;
  GLint depth_;
  GlProgram flat_;  // shapes in their colours alone
  GlUiCache cache_;
};

}  // namespace swish
