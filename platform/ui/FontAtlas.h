#pragma once
// FontAtlas: a TrueType font rasterised with stb_truetype into one texture that grows glyph by
// glyph as new characters are drawn, so text in any script the font covers can be shown. Each
// texel holds two bytes: the glyph's coverage, and how far the texel lies outside the glyph
// (GlyphDistance.h), from which one lookup draws the glyph's outline and shadow as well. The
// renderer re-uploads the texture whenever Revision() changes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

// One glyph's quad for a line of text laid out at the origin (baseline at y = 0, y down).
struct GlyphQuad {
  Vec2 min, max;      // pixels at the requested size
  Vec2 uvMin, uvMax;  // in the atlas
  // How far around the glyph, in the same pixels, the atlas holds its distances: the widest
  // outline it can draw.
  float pad = 0.0f;
};

class FontAtlas {
 public:
  // DejaVu Sans from the system (fontconfig's usual places), or "" when none is found.
  static std::string FindSystemFont();
  // Null, with the reason in `error`, when the file cannot be read as a TrueType font.
  static std::unique_ptr<FontAtlas> Load(const std::string& path, std::string* error = nullptr);

  virtual ~FontAtlas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Width() * Height() texels, row by row, two bytes each: coverage, then nearness.
  virtual std::span<const std::uint8_t> Pixels() const = 0;
  virtual std::uint64_t Revision() const = 0;
  // The rows glyphs may have changed since the atlas was made, and the first of them a new
  // glyph may still change: the rows above it are final and those from UsedRows() down empty,
  // so a texture that holds them needs only the band between after a glyph is added.
  virtual int UsedRows() const { return Height(); }
  virtual int FirstOpenRow() const { return 0; }
  // An opaque texel, for shapes drawn in the same batch as text.
  virtual Vec2 WhiteUv() const = 0;

  // Lays out one line of UTF-8 (invalid bytes show as U+FFFD) at `pixelSize`; appends quads.
  // Returns the advance width in pixels.
  virtual float LayoutLine(std::string_view utf8, float pixelSize,
                           std::vector<GlyphQuad>& quads) = 0;
  virtual float Ascent(float pixelSize) const = 0;
  virtual float LineHeight(float pixelSize) const = 0;
};

}  // namespace swish
