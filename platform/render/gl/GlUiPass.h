#pragma once
// GlUiPass: the UI's draw list over the scene, in window pixels with an orthographic
// projection, each command clipped to its rectangle.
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
};

}  // namespace swish
