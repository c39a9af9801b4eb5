#include <gtest/gtest.h>

#include "app/BoxGlyphFont.h"
#include "platform/render/TextMeshLayout.h"

namespace swish {
namespace {

// Boxes, counting the lines laid out, with a revision a test can move on.
class CountingFont final : public FontAtlas {
 public:
  int Width() const override { return boxes.Width(); }
  int Height() const override { return boxes.Height(); }
  std::span<const std::uint8_t> Pixels() const override { return boxes.Pixels(); }
  std::uint64_t Revision() const override { return revision; }
  Vec2 WhiteUv() const override { return boxes.WhiteUv(); }
  float LayoutLine(std::string_view utf8, float size, std::vector<GlyphQuad>& quads) override {
    ++lines;
    return boxes.LayoutLine(utf8, size, quads);
  }
  float Ascent(float size) const override { return boxes.Ascent(size); }
  float LineHeight(float size) const override { return boxes.LineHeight(size); }

  BoxGlyphFont boxes;
  std::uint64_t revision = 1;
  int lines = 0;
};

TEST(TextMeshLayoutTest, LaysALabelOutAgainOnlyWhenItsTextSizeAnchorOrAtlasChange) {
  CountingFont font;
  TextMeshLayout layout;
  layout.Update(font, "You", 0.5f, TextAnchor::MiddleCenter);
  layout.Update(font, "You", 0.5f, TextAnchor::MiddleCenter);
  EXPECT_EQ(font.lines, 1);
  layout.Update(font, "Ace", 0.5f, TextAnchor::MiddleCenter);
  layout.Update(font, "Ace", 0.6f, TextAnchor::MiddleCenter);
  layout.Update(font, "Ace", 0.6f, TextAnchor::LowerLeft);
  font.revision = 2;
  layout.Update(font, "Ace", 0.6f, TextAnchor::LowerLeft);
  EXPECT_EQ(font.lines, 5);
}

TEST(TextMeshLayoutTest, PutsTheAnchorsPointOfTheBoxAtTheOriginYUp) {
  BoxGlyphFont font;  // a line is its size high, a box 0.08 to 0.52 of it across, 0.7 high
  TextMeshLayout layout;
  struct Case {
    TextAnchor anchor;
    float left, bottom;  // of the first glyph, for a text of two lines one unit high each
  };
  for (const Case& c : {Case{TextAnchor::UpperLeft, 0.08f, -0.8f},
                        Case{TextAnchor::MiddleCenter, 0.08f - 0.6f, 0.2f},
                        Case{TextAnchor::LowerRight, 0.08f - 1.2f, 1.2f}}) {
    const std::vector<GlyphQuad>& glyphs = layout.Update(font, "ab\nc", 1.0f, c.anchor);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_NEAR(glyphs[0].min.x, c.left, 1e-5f) << int(c.anchor);
    EXPECT_NEAR(glyphs[0].min.y, c.bottom, 1e-5f) << int(c.anchor);
    EXPECT_NEAR(glyphs[0].max.y - glyphs[0].min.y, 0.7f, 1e-5f);
    EXPECT_NEAR(glyphs[2].min.y, glyphs[0].min.y - 1.0f, 1e-5f) << "the second line below";
    EXPECT_GT(glyphs[0].uvMin.y, glyphs[0].uvMax.y) << "the atlas runs down, the plane up";
  }
}

}  // namespace
}  // namespace swish
