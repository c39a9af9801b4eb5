#pragma once
// BoxGlyphFont: a font whose every character is a solid box, like a font's .notdef glyph, so
// text keeps its length and place. The UI's font when no real one can be had, and the font of
// drawing tests and benchmarks, which measure drawing, not rasterising glyphs. Its atlas holds
// the one box with room around it, so outlines and shadows draw as a real font's do.
#include <cstdint>
#include <vector>

#include "platform/ui/FontAtlas.h"

namespace swish {

class BoxGlyphFont final : public FontAtlas {
 public:
  BoxGlyphFont();

  int Width() const override { return kSize; }
  int Height() const override { return kSize; }
  std::span<const std::uint8_t> Pixels() const override { return pixels_; }
  std::uint64_t Revision() const override { return 1; }
  Vec2 WhiteUv() const override;
  // One box per character (not per UTF-8 byte), 0.6 of the size apart.
  float LayoutLine(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& quads) override;
  float Ascent(float pixelSize) const override { return pixelSize * 0.8f; }
  float LineHeight(float pixelSize) const override { return pixelSize; }

 private:
  // The box's texels, about its shape on screen (0.44 by 0.7 of the size), and the room
  // around it.
  static constexpr int kSize = 32, kBoxWidth = 10, kBoxHeight = 16, kPad = 8;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace swish
