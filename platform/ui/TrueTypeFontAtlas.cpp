/*
 * Turns a font file into glyph quads backed by one fixed-size texture that fills up as text asks
 * for new glyphs. Create has the file checked before stb_truetype parses it, and Init then
 * reserves the white block and the .notdef glyph. LayoutLine walks a string and asks GlyphFor for
 * each glyph, which returns a kept one or has Rasterise pack it onto the current shelf. Nothing
 * here evicts a glyph, so once room runs out text falls back to smaller base sizes and finally to
 * .notdef.
 */
#include "platform/ui/TrueTypeFontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/services/Utf8.h"
#include "platform/ui/GlyphDistance.h"

namespace swish {
namespace {

constexpr int kWhiteBlock = 3;  // the opaque block at the top left, for untextured shapes
constexpr int kWhiteGap = 1;    // empty texels after it, so filtering never bleeds
constexpr int kNotdefGlyph = 0;
constexpr std::size_t kPixelBytes =
    std::size_t{TrueTypeFontAtlas::kAtlasWidth} * TrueTypeFontAtlas::kAtlasHeight * 2;

std::uint32_t ReadU32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
         (std::uint32_t{data[at + 2]} << 8) | std::uint32_t{data[at + 3]};
}

// stb_truetype trusts the offsets in the file. Before handing it over, check that the table
// directory and every table it lists lie inside the file, so a truncated or damaged file is
// refused instead of read out of bounds.
bool TablesInsideFile(const std::vector<std::uint8_t>& data, std::string* reason) {
  if (data.size() < 12) {
    *reason = "too short for a font";
    return false;
  }
  const std::size_t tableCount = (std::size_t{data[4]} << 8) | data[5];
  // The header takes 12 bytes and each table record 16, so a font with 10 tables needs at least
  // 172 bytes.
  if (tableCount == 0 || 12 + 16 * tableCount > data.size()) {
    *reason = "its table directory is damaged";
    return false;
  }
  for (std::size_t i = 0; i < tableCount; ++i) {
    const std::size_t record = 12 + 16 * i;
    // Held in 64 bits so the sum below cannot wrap: in 32 bits, 0xFFFFFFF0 + 0x20 would come out
    // as 0x10 and pass the check.
    const std::uint64_t offset = ReadU32(data, record + 8);
    const std::uint64_t length = ReadU32(data, record + 12);
    if (offset + length > data.size()) {
      *reason = "a table reaches past the end of the file";
      return false;
    }
  }
  return true;
}

// Picks the first base size at least as large as the request, so glyphs are normally scaled down;
// past the last one they are scaled up.
int BaseSizeFor(float pixelSize) {
  for (int i = 0; i < static_cast<int>(TrueTypeFontAtlas::kBaseSizes.size()); ++i)
    if (pixelSize <= TrueTypeFontAtlas::kBaseSizes[i]) return i;
  return static_cast<int>(TrueTypeFontAtlas::kBaseSizes.size()) - 1;
}

}  // namespace

struct TrueTypeFontAtlas::FontInfo {
  stbtt_fontinfo font;
};

std::unique_ptr<TrueTypeFontAtlas> TrueTypeFontAtlas::Create(std::vector<std::uint8_t> fontFile,
                                                             std::string* error) {
  std::unique_ptr<TrueTypeFontAtlas> atlas(new TrueTypeFontAtlas(std::move(fontFile)));
  std::string reason;
  if (!atlas->Init(&reason)) {
    if (error) *error = "not a TrueType font: " + reason;
    return nullptr;
  }
  return atlas;
}

// The pixels start zeroed, so texels that no glyph has claimed stay empty; memory from calloc must
// go back through free.
TrueTypeFontAtlas::TrueTypeFontAtlas(std::vector<std::uint8_t> fontFile)
    : file_(std::move(fontFile)),
      info_(std::make_unique<FontInfo>()),
      pixels_(static_cast<std::uint8_t*>(std::calloc(kPixelBytes, 1)), &std::free) {
  if (!pixels_) throw std::bad_alloc();
}

TrueTypeFontAtlas::~TrueTypeFontAtlas() = default;

bool TrueTypeFontAtlas::Init(std::string* error) {
  // Single fonts only (TrueType 1.0, 'true' or 'OTTO' outlines); collections are refused.
  if (file_.size() >= 4) {
    const std::uint32_t version = ReadU32(file_, 0);
    if (version != 0x00010000u && version != 0x74727565u && version != 0x4F54544Fu) {
      *error = "it does not start like a font";
      return false;
    }
  }
  if (!TablesInsideFile(file_, error)) return false;
  // stb_truetype keeps a pointer into file_ rather than a copy, so file_ must stay unchanged for
  // as long as info_ is used.
  if (!stbtt_InitFont(&info_->font, file_.data(), 0)) {
    *error = "it lacks a table that text needs";
    return false;
  }
  stbtt_GetFontVMetrics(&info_->font, &ascent_, &descent_, &lineGap_);
  // Scale divides by this height, so zero must not get through.
  if (ascent_ - descent_ <= 0) {
    *error = "its line metrics are empty";
    return false;
  }
  for (int y = 0; y < kWhiteBlock; ++y)
    for (int x = 0; x < kWhiteBlock; ++x) {
      std::uint8_t* texel = &pixels_[(static_cast<std::size_t>(y) * kAtlasWidth + x) * 2];
      texel[0] = 255;
      texel[1] = 255;
    }
  shelfX_ = kWhiteBlock + kWhiteGap;
  // Placed before any text can fill the atlas, because GlyphFor's last resort looks this glyph up
  // and must find it.
  for (int size = 0; size < static_cast<int>(kBaseSizes.size()); ++size)
    if (!Rasterise(kNotdefGlyph, size)) {
      *error = "its .notdef glyph does not fit the atlas";
      return false;
    }
  return true;
}

std::span<const std::uint8_t> TrueTypeFontAtlas::Pixels() const {
  return {pixels_.get(), kPixelBytes};
}

Vec2 TrueTypeFontAtlas::WhiteUv() const {
  // 1.5 texels is the centre of the block's middle texel, so a filtered sample there takes in
  // nothing but white.
  const float centre = static_cast<float>(kWhiteBlock) * 0.5f;
  return {centre / kAtlasWidth, centre / kAtlasHeight};
}

// Pixels per font unit. With an ascent of 1600 and a descent of -400, a size of 50 gives 50 / 2000
// = 0.025, and Ascent returns 40.
float TrueTypeFontAtlas::Scale(float pixelSize) const {
  return pixelSize / static_cast<float>(ascent_ - descent_);
}

float TrueTypeFontAtlas::Ascent(float pixelSize) const {
  return static_cast<float>(ascent_) * Scale(pixelSize);
}

float TrueTypeFontAtlas::LineHeight(float pixelSize) const {
  return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(pixelSize);
}

const TrueTypeFontAtlas::Glyph* TrueTypeFontAtlas::Rasterise(int glyphIndex, int baseSize) {
  const auto base = static_cast<std::size_t>(baseSize);
  const float scale = Scale(kBaseSizes[base]);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_->font, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
  const int width = std::max(0, x1 - x0), height = std::max(0, y1 - y0);
  const bool visible = width > 0 && height > 0;
  // A glyph that draws nothing (a space) takes no room.
  const int pad = visible ? kPads[base] : 0;
  const int outerWidth = width + 2 * pad, outerHeight = height + 2 * pad;
  if (outerWidth > kAtlasWidth || outerHeight > kAtlasHeight) return nullptr;

  if (shelfX_ + outerWidth > kAtlasWidth) {  // start a new shelf below
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (shelfY_ + outerHeight > kAtlasHeight) return nullptr;  // the texture is full
  // The texture coordinates below leave out the padding; LayoutLine passes its width on in
  // quad.pad.
  const int x = shelfX_ + pad, y = shelfY_ + pad;
  if (visible) {
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    stbtt_MakeGlyphBitmap(&info_->font, coverage.data(), width, height, width, scale, scale,
                          glyphIndex);
    WriteGlyphTexels(coverage, outerWidth, outerHeight, pad,
                     &pixels_[(static_cast<std::size_t>(shelfY_) * kAtlasWidth + shelfX_) * 2],
                     kAtlasWidth);
    ++revision_;
  }
  shelfX_ += outerWidth;
  shelfHeight_ = std::max(shelfHeight_, outerHeight);

  const Vec2 atlas(kAtlasWidth, kAtlasHeight);
  Glyph glyph;
  glyph.offset = Vec2(static_cast<float>(x0), static_cast<float>(y0));
  glyph.size = Vec2(static_cast<float>(width), static_cast<float>(height));
  glyph.uvMin = Vec2(static_cast<float>(x), static_cast<float>(y)) / atlas;
  glyph.uvMax = Vec2(static_cast<float>(x + width), static_cast<float>(y + height)) / atlas;
  glyph.baseSize = baseSize;
  // The low 8 bits hold the base size index: glyph 5 at index 2 gets 5 * 256 + 2 = 1282.
  const std::uint64_t key = (static_cast<std::uint64_t>(glyphIndex) << 8) | unsigned(baseSize);
  return &glyphs_.emplace(key, glyph).first->second;
}

// Tries the wanted base size, then smaller ones, which need less room and which LayoutLine
// enlarges. A size that fails is not remembered, so the next call tries it again.
const TrueTypeFontAtlas::Glyph& TrueTypeFontAtlas::GlyphFor(int glyphIndex, int baseSize) {
  for (int size = baseSize; size >= 0; --size) {
    const std::uint64_t key = (static_cast<std::uint64_t>(glyphIndex) << 8) | unsigned(size);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (const Glyph* made = Rasterise(glyphIndex, size)) return *made;
  }
  return glyphs_.at(kNotdefGlyph);  // rasterised at load, at the smallest base size
}

// Appends to the vector without clearing it, with the pen starting at x = 0 and the baseline at y
// = 0; the caller shifts the quads into place. The result sums advances and kerning, so a trailing
// space counts.
float TrueTypeFontAtlas::LayoutLine(std::string_view utf8, float pixelSize,
                                    std::vector<GlyphQuad>& quads) {
  if (!(pixelSize > 0.0f) || !std::isfinite(pixelSize)) return 0.0f;
  const float scale = Scale(pixelSize);
  const int baseSize = BaseSizeFor(pixelSize);
  float penX = 0.0f;
  int previous = -1;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    if (IsControlCharacter(c)) continue;  // line breaks and tabs are the caller's business
    const int glyphIndex = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c));
    if (previous >= 0)
      penX +=
          static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->font, previous, glyphIndex)) * scale;
    previous = glyphIndex;

    const Glyph& glyph = GlyphFor(glyphIndex, baseSize);
    if (glyph.size.x > 0.0f && glyph.size.y > 0.0f) {
      // Uses the base size the glyph was really made at, which may be below the one asked for:
      // made at 32 and drawn at 48, it is enlarged 1.5 times.
      const float toPixels = pixelSize / kBaseSizes[static_cast<std::size_t>(glyph.baseSize)];
      GlyphQuad quad;
      quad.min = Vec2(penX, 0.0f) + glyph.offset * toPixels;
      quad.max = quad.min + glyph.size * toPixels;
      quad.uvMin = glyph.uvMin;
      quad.uvMax = glyph.uvMax;
      quad.pad = static_cast<float>(kPads[static_cast<std::size_t>(glyph.baseSize)]) * toPixels;
      quads.push_back(quad);
    }
    // The advance comes from font units at the requested size, so a line keeps its width whichever
    // base size supplied the glyph.
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, glyphIndex, &advance, &leftBearing);
    penX += static_cast<float>(advance) * scale;
  }
  return penX;
}

}  // namespace swish
