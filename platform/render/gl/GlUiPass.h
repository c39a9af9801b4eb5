#pragma once
// GlUiPass: the UI's draw list over the scene, in window pixels with an orthographic
// projection, each command clipped to its rectangle. A glyph is one quad: its shadow, outline
// and fill are composed in one pass from the font atlas, and the depth test keeps each label's
// layers in order.
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlStream.h"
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
  GlProgram program_;
  GlStream stream_;
  GLint depth_;
};

}  // namespace swish
