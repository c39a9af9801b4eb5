#pragma once
// TrueTypeFontAtlas: the FontAtlas of a TrueType font file, rasterised with stb_truetype.
//
// Glyphs are rasterised when first drawn, at the smallest of a few base sizes that is at least
// the requested size (the largest for anything bigger), and drawn scaled from there. The texture
// keeps one size for its whole life, so texture coordinates handed out stay valid: when it is
// full, a new glyph falls back to a smaller base size, and at last to the font's .notdef box,
// which is rasterised at load. Characters the font lacks show as that box too.
//
// Each glyph keeps empty texels around it, a few more the larger its base size, holding how far
// each lies from the glyph's edge (GlyphDistance.h): room for its outline and shadow.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontAtlas.h"

namespace swish {

class TrueTypeFontAtlas final : public FontAtlas {
 public:
  static constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;  // texels
  static constexpr std::array<float, 3> kBaseSizes{24, 48, 96};  // pixels, ascent to descent
  // The texels around a glyph of each base size: an outline of an eighth of the size fits.
  static constexpr std::array<int, 3> kPads{5, 8, 14};

  // Null, with the reason in `error`, when `fontFile` is not a font that can be read safely.
  static std::unique_ptr<TrueTypeFontAtlas> Create(std::vector<std::uint8_t> fontFile,
                                                   std::string* error);
  ~TrueTypeFontAtlas() override;

  int Width() const override { return kAtlasWidth; }
  int Height() const override { return kAtlasHeight; }
  std::span<const std::uint8_t> Pixels() const override;
  std::uint64_t Revision() const override { return revision_; }
  int UsedRows() const override { return shelfY_ + shelfHeight_; }
  int FirstOpenRow() const override { return shelfY_; }
  Vec2 WhiteUv() const override;

  float LayoutLine(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& quads) override;
  float Ascent(float pixelSize) const override;
  float LineHeight(float pixelSize) const override;

  // How many glyph images the texture holds (one per glyph and base size drawn so far).
  std::size_t CachedGlyphCount() const { return glyphs_.size(); }

 private:
  struct Glyph {
    Vec2 offset;  // top left of the image from the pen, at the base size
    Vec2 size;    // at the base size
    Vec2 uvMin, uvMax;
    int baseSize = 0;  // index into kBaseSizes
  };
  struct FontInfo;

  explicit TrueTypeFontAtlas(std::vector<std::uint8_t> fontFile);
  bool Init(std::string* error);
  const Glyph& GlyphFor(int glyphIndex, int baseSize);
  const Glyph* Rasterise(int glyphIndex, int baseSize);
  float Scale(float pixelSize) const;

  std::vector<std::uint8_t> file_;
  std::unique_ptr<FontInfo> info_;
  // Zeroed by the system, page by page as glyphs are written: the empty texels cost nothing.
  std::unique_ptr<std::uint8_t[], void (*)(void*)> pixels_;
  std::uint64_t revision_ = 1;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;  // key: glyph index and base size
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;       // font units
  // The shelf the packer fills: glyphs go left to right, shelves top to bottom.
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace swish
