#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/SpriteMeshCache.h"
#include "platform/ui/UiPainter.h"
#include "tests/platform/ui/UiFixture.h"

namespace swish::testing {
namespace {

// Counts the times the canvas draws it.
class CountedWidget : public Widget {
 public:
  Setup setup;
  int draws = 0;
  void Draw(UiPainter&, FontAtlas&, const UiBox&) override { ++draws; }

 protected:
  Setup& widgetSetup() override { return setup; }
};

class DrawListTest : public UiFixture {};

TEST_F(DrawListTest, IsDrawnOnlyWhenAskedForAndOnceAFrame) {
  auto& widget = Make<CountedWidget>("w", RectTransform::Stretch());
  Begin();
  Step(10);  // a headless host never asks
  EXPECT_EQ(widget.draws, 0);
  canvas.drawList();
  canvas.drawList();
  EXPECT_EQ(widget.draws, 1);
  Step();
  canvas.drawList();
  EXPECT_EQ(widget.draws, 2);
  canvas.Redraw();
  EXPECT_EQ(widget.draws, 3);
}

std::vector<UiVertex> Drawn(SpriteMeshCache& cache, const Sprite& sprite, const UiBox& box,
                            Color32 color, FillMethod method, float fill) {
  UiDrawList list;
  UiPainter painter(list, {0.5f, 0.5f});
  cache.Draw(painter, sprite, box, color, method, fill);
  return list.vertices;
}

bool SameVertices(const std::vector<UiVertex>& a, const std::vector<UiVertex>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(UiVertex)) == 0);
}

TEST(SpriteMeshCacheTest, BuildsAgainOnlyWhenWhatItDrawsChanges) {
  Sprite rounded = Sprite::Gradient({255, 0, 0, 255}, {0, 0, 255, 255}, Sprite::Shape::RoundedRect);
  const UiBox box{{{10, 20}, {300, 120}}, {0.5f, 0.5f}};
  const Color32 white{};
  SpriteMeshCache cache;
  const std::vector<UiVertex> first = Drawn(cache, rounded, box, white, FillMethod::None, 1.0f);
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(SameVertices(Drawn(cache, rounded, box, white, FillMethod::None, 1.0f), first));
  EXPECT_EQ(cache.Builds(), 1u);

  // Each change draws what a fresh build draws.
  struct Change {
    const char* what;
    Sprite sprite;
    UiBox box;
    Color32 color;
    FillMethod method;
    float fill;
  };
  Sprite layered = rounded;
  layered.layers.push_back(Sprite::Of(Sprite::Shape::Star));
  Sprite corners = rounded;
  corners.cornerRadius = 40.0f;
  const UiBox moved{{{11, 20}, {300, 120}}, {0.5f, 0.5f}};
  for (const Change& c : {Change{"box", rounded, moved, white, FillMethod::None, 1.0f},
                          Change{"colour", rounded, moved, {9, 9, 9, 255}, FillMethod::None, 1.0f},
                          Change{"fill", rounded, moved, white, FillMethod::Horizontal, 0.4f},
                          Change{"amount", rounded, moved, white, FillMethod::Horizontal, 0.5f},
                          Change{"corners", corners, moved, white, FillMethod::None, 1.0f},
                          Change{"layers", layered, moved, white, FillMethod::None, 1.0f}}) {
    SCOPED_TRACE(c.what);
    const std::size_t builds = cache.Builds();
    SpriteMeshCache fresh;
    EXPECT_TRUE(SameVertices(Drawn(cache, c.sprite, c.box, c.color, c.method, c.fill),
                             Drawn(fresh, c.sprite, c.box, c.color, c.method, c.fill)));
    EXPECT_EQ(cache.Builds(), builds + 1);
  }
  // Fully transparent: nothing, and nothing built.
  const std::size_t builds = cache.Builds();
  EXPECT_TRUE(Drawn(cache, rounded, box, {0, 0, 0, 0}, FillMethod::None, 1.0f).empty());
  EXPECT_EQ(cache.Builds(), builds);
}

TEST(UiPainterTest, NumbersLabelsInDrawOrderAndPutShapesAfterThemInCommandsOfTheirOwn) {
  UiDrawList list;
  UiPainter painter(list, {0.5f, 0.5f});
  const GlyphQuad glyph{{0, -10}, {8, 0}, {0.1f, 0.1f}, {0.2f, 0.3f}, 2.0f};
  const GlyphLook look{.fill = {255, 255, 255, 255}};
  const UiClipRect clip{0, 0, 100, 50};
  painter.SetClip(clip);
  painter.BeginText(clip);  // the empty shapes command becomes the label's
  painter.AddGlyph(glyph, look);
  painter.AddGlyph(glyph, look);
  painter.AddRect({{0, 0}, {10, 10}}, {0, 0, 0, 255});  // a caret: over the label, same clip
  painter.BeginText({});
  painter.AddGlyph(glyph, look);
  painter.SetClip({});
  painter.AddRect({{0, 0}, {10, 10}}, {0, 0, 0, 255});
  painter.Finish();

  ASSERT_EQ(list.commands.size(), 4u);
  const std::uint32_t orders[] = {1, 0, 2, 0}, counts[] = {12, 6, 6, 6};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.commands[i].textOrder, orders[i]) << i;
    EXPECT_EQ(list.commands[i].indexCount, counts[i]) << i;
  }
  EXPECT_EQ(list.commands[1].clip.width, clip.width);
  EXPECT_EQ(list.labels, 2u);
}

}  // namespace
}  // namespace swish::testing
