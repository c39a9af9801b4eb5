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

TEST(TextMeshLayoutTest, PutsTheAnchorsPointOfTheBoxAtTheOriginYUpWithRoomForTheOutline) {
  BoxGlyphFont font;  // a line is its size high, a box 0.08 to 0.52 of it across, 0.7 high
  TextMeshLayout layout;
  struct Case {
    TextAnchor anchor;
    Vec2 centre;  // of the first glyph's box, for a text of two lines one unit high each
  };
  for (const Case& c : {Case{TextAnchor::UpperLeft, {0.3f, -0.45f}},
                        Case{TextAnchor::MiddleCenter, {0.3f - 0.6f, 0.55f}},
                        Case{TextAnchor::LowerRight, {0.3f - 1.2f, 1.55f}}}) {
    SCOPED_TRACE(int(c.anchor));
    const std::vector<GlyphQuad>& glyphs = layout.Update(font, "ab\nc", 1.0f, c.anchor);
    ASSERT_EQ(glyphs.size(), 3u);
    const GlyphQuad& g = glyphs[0];
    EXPECT_NEAR((g.min.x + g.max.x) / 2, c.centre.x, 1e-5f);
    EXPECT_NEAR((g.min.y + g.max.y) / 2, c.centre.y, 1e-5f);
    EXPECT_NEAR(glyphs[2].min.y, g.min.y - 1.0f, 1e-5f) << "the second line below";
    EXPECT_GT(g.uvMin.y, g.uvMax.y) << "the atlas runs down, the plane up";
    // Grown on every side by the outline and a little more, in the atlas as on the plane.
    const Vec2 texels = glm::abs(g.uvMax - g.uvMin) * Vec2(font.Width(), font.Height());
    const Vec2 box(0.44f, 0.7f), boxTexels(10, 16);
    EXPECT_NEAR(texels.x - boxTexels.x, texels.y - boxTexels.y, 1e-3f);
    EXPECT_GT(texels.x - boxTexels.x, 2 * kTextMeshOutlineTexels);
    EXPECT_NEAR((g.max.x - g.min.x) / texels.x, box.x / boxTexels.x, 1e-5f);
  }
}

}  // namespace
}  // namespace swish
