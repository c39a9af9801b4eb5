#include "app/CanvasFont.h"

#include <ostream>

namespace swish {

namespace {

// Every character a box, like a font's .notdef glyph: text keeps its length and place.
class BoxGlyphFont final : public FontAtlas {
 public:
  int Width() const override { return 4; }
  int Height() const override { return 4; }
  const std::vector<std::uint8_t>& Pixels() const override { return pixels_; }
  std::uint64_t Revision() const override { return 1; }
  Vec2 WhiteUv() const override { return Vec2(0.5f); }
  float LayoutLine(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& quads) override {
    float x = 0.0f;
    for (const char c : utf8) {
      if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside a character
      quads.push_back({Vec2(x + pixelSize * 0.08f, -pixelSize * 0.7f),
                       Vec2(x + pixelSize * 0.52f, 0.0f), Vec2(0.5f), Vec2(0.5f)});
      x += pixelSize * 0.6f;
    }
    return x;
  }
  float Ascent(float pixelSize) const override { return pixelSize * 0.8f; }
  float LineHeight(float pixelSize) const override { return pixelSize; }

 private:
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(16, 255);
};

}  // namespace

std::unique_ptr<FontAtlas> ChooseCanvasFont(const std::string& asked, const std::string& systemFont,
                                            std::ostream& messages) {
  std::string error;
  if (!asked.empty()) {
    if (auto font = FontAtlas::Load(asked, &error)) return font;
    messages << "swishline: " << error << "; using the system font\n";
  }
  if (!systemFont.empty()) {
    if (auto font = FontAtlas::Load(systemFont, &error)) return font;
    messages << "swishline: " << error << "\n";
  }
  messages << "swishline: no usable font (DejaVu Sans, or one given with --font FILE): text "
              "shows as boxes\n";
  return std::make_unique<BoxGlyphFont>();
}

}  // namespace swish
