#pragma once
// BoxGlyphFont: a font whose every character is a solid box, like a font's .notdef glyph, so
// text keeps its length and place. The UI's font when no real one can be had, and the font of
// drawing tests and benchmarks, which measure drawing, not rasterising glyphs.
#include <cstdint>
#include <vector>

#include "platform/ui/FontAtlas.h"

namespace swish {

class BoxGlyphFont final : public FontAtlas {
 public:
  int Width() const override { return 4; }
  int Height() const override { return 4; }
  const std::vector<std::uint8_t>& Pixels() const override { return pixels_; }
  std::uint64_t Revision() const override { return 1; }
  Vec2 WhiteUv() const override { return Vec2(0.5f); }
  // One box per character (not per UTF-8 byte), 0.6 of the size apart.
  float LayoutLine(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& quads) override;
  float Ascent(float pixelSize) const override { return pixelSize * 0.8f; }
  float LineHeight(float pixelSize) const override { return pixelSize; }

 private:
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(16, 255);  // all opaque
};

}  // namespace swish
