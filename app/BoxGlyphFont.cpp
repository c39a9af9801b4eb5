/*
 * Draws one padded box into the atlas at construction; every line of text is then quads sampling
 * it.
 */
#include "app/BoxGlyphFont.h"

#include "platform/ui/GlyphDistance.h"

namespace swish {

BoxGlyphFont::BoxGlyphFont() : pixels_(std::size_t{kSize} * kSize * 2, 0) {
  const std::vector<std::uint8_t> box(std::size_t{kBoxWidth} * kBoxHeight, 255);
  // Padded, the box is 26 by 32 texels: the atlas's full height, so enlarging it needs a larger
  // kSize.
  WriteGlyphTexels(box, kBoxWidth + 2 * kPad, kBoxHeight + 2 * kPad, kPad, pixels_.data(), kSize);
}

Vec2 BoxGlyphFont::WhiteUv() const {
  return Vec2(kPad + kBoxWidth * 0.5f, kPad + kBoxHeight * 0.5f) / float(kSize);
}

float BoxGlyphFont::LayoutLine(std::string_view utf8, float pixelSize,
                               std::vector<GlyphQuad>& quads) {
  const Vec2 uvMin = Vec2(kPad) / float(kSize);
  const Vec2 uvMax = Vec2(kPad + kBoxWidth, kPad + kBoxHeight) / float(kSize);
  const float boxHeight = pixelSize * 0.7f;
  float x = 0.0f;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside a character
    // At size 100 the first box spans x 8 to 52 and y -70 to 0, with 35 of padding.
    quads.push_back({Vec2(x + pixelSize * 0.08f, -boxHeight), Vec2(x + pixelSize * 0.52f, 0.0f),
                     uvMin, uvMax, boxHeight * kPad / kBoxHeight});
    x += pixelSize * 0.6f;
  }
  return x;
}

}  // namespace swish
