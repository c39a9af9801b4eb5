#include "app/BoxGlyphFont.h"

namespace swish {

float BoxGlyphFont::LayoutLine(std::string_view utf8, float pixelSize,
                               std::vector<GlyphQuad>& quads) {
  float x = 0.0f;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside a character
    quads.push_back({Vec2(x + pixelSize * 0.08f, -pixelSize * 0.7f),
                     Vec2(x + pixelSize * 0.52f, 0.0f), Vec2(0.5f), Vec2(0.5f)});
    x += pixelSize * 0.6f;
  }
  return x;
}

}  // namespace swish
