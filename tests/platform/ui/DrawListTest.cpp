/*
 * Checks when the canvas draws its widgets, when a sprite's mesh is built again, and how the
 * painter splits its input into commands. The canvas tests count calls to a widget's Draw: asking
 * for the list draws once per frame and screen size, however often it is asked for. The cache test
 * compares vertices byte for byte with those of a fresh cache. The painter tests add shapes and
 * glyphs in a fixed order, then read index counts, text order, the flat and opaque flags, and how
 * much of the window opaque shapes hide. Positions start at the top left, with y growing
 * downwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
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
  // The box of the latest draw, which shows the size that draw was laid out for.
  UiBox drawnIn;
  // Adds nothing to the painter: the tests need only the count and the box.
  void Draw(UiPainter&, FontAtlas&, const UiBox& box) override {
    ++draws;
    drawnIn = box;
  }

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
  // Redraw draws again within the same frame, where another drawList() would have reused the list.
  canvas.Redraw();
  EXPECT_EQ(widget.draws, 3);
}

// A window's first frame may be laid out (on a worker) at another size than it opens at.
TEST_F(DrawListTest, IsDrawnAgainAtAnotherScreenSize) {
  auto& widget = Make<CountedWidget>("w", RectTransform::Stretch());
  Begin();
  // No Step() comes between the calls, so only the new size can cause the second draw, not a new
  // frame.
  canvas.SetScreenSize(540, 960);
  canvas.drawList();
  canvas.SetScreenSize(540, 960);
  canvas.drawList();
  EXPECT_EQ(widget.draws, 1) << "the same size";
  canvas.SetScreenSize(1080, 1920);
  canvas.drawList();
  EXPECT_EQ(widget.draws, 2);
  // The widget stretches over its parent, so its box has to follow the new size. A stale layout
  // would still give 540 x 960.
  EXPECT_EQ(widget.drawnIn.rect.size, Vec2(1080, 1920));
}

// Draws into a new list on each call, so the result holds this draw's vertices alone. Whether the
// mesh was built or reused shows only in the cache's Builds().
std::vector<UiVertex> Drawn(SpriteMeshCache& cache, const Sprite& sprite, const UiBox& box,
                            Color32 color, FillMethod method, float fill) {
  UiDrawList list;
  UiPainter painter(list, {0.5f, 0.5f});
  cache.Draw(painter, sprite, box, color, method, fill);
  return list.vertices;
}

// Compares bytes, which is stricter than comparing floats: even 0.0 and -0.0 differ. The empty
// check keeps memcmp from being given the null pointer an empty vector may return.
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
  // Two equal draws, one build: the second draw reused the mesh.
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
  // The order matters, since one cache serves all the rows and each row must differ from the draw
  // before it. "box" moves x from 10 to 11 and "amount" goes from 0.4 to 0.5 with all else equal.
  // "corners" and "layers" each change the sprite, so the cache has to notice a new radius or an
  // added layer, not just another shape. A new row equal to the one above it would fail the build
  // count.
  for (const Change& c : {Change{"box", rounded, moved, white, FillMethod::None, 1.0f},
                          Change{"colour", rounded, moved, {9, 9, 9, 255}, FillMethod::None, 1.0f},
                          Change{"fill", rounded, moved, white, FillMethod::Horizontal, 0.4f},
                          Change{"amount", rounded, moved, white, FillMethod::Horizontal, 0.5f},
                          Change{"corners", corners, moved, white, FillMethod::None, 1.0f},
                          Change{"layers", layered, moved, white, FillMethod::None, 1.0f}}) {
    SCOPED_TRACE(c.what);
    const std::size_t builds = cache.Builds();
    // A cache with no history gives the reference, so a mesh left over from an earlier row shows
    // up as a difference.
    SpriteMeshCache fresh;
    EXPECT_TRUE(SameVertices(Drawn(cache, c.sprite, c.box, c.color, c.method, c.fill),
                             Drawn(fresh, c.sprite, c.box, c.color, c.method, c.fill)));
    EXPECT_EQ(cache.Builds(), builds + 1);
  }
  // Fully transparent: nothing, and nothing built.
  const std::size_t builds = cache.Builds();
  // With alpha 0 the cache returns before building, although the box also differs from the last
  // draw's and would otherwise cost a build.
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
  // A quad takes six indices, so the first label's two glyphs make 12 and each other command has
  // 6. Labels are numbered from 1 in the order they begin; 0 marks a command of shapes. The order
  // 1, 0, 2, 0 also shows that the second label does not join the first across the caret between
  // them.
  const std::uint32_t orders[] = {1, 0, 2, 0}, counts[] = {12, 6, 6, 6};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.commands[i].textOrder, orders[i]) << i;
    EXPECT_EQ(list.commands[i].indexCount, counts[i]) << i;
  }
  // Command 1 is the caret, which keeps the label's clip of width 100 because no SetClip came
  // between them.
  EXPECT_EQ(list.commands[1].clip.width, clip.width);
  EXPECT_EQ(list.labels, 2u);
}

TEST(UiPainterTest, KeepsFlatAndOpaqueShapesInCommandsOfTheirOwn) {
  UiDrawList list;
  // The texture coordinate given to the painter as white. A shape counts as flat when its vertices
  // use it, so the quad with other coordinates below is not flat.
  const Vec2 white(0.5f);
  UiPainter painter(list, white);
  const Color32 opaque{9, 9, 9, 255}, translucent{9, 9, 9, 200};
  painter.AddRect({{0, 0}, {10, 10}}, opaque);
  painter.AddRect({{0, 0}, {10, 10}}, opaque);
  painter.AddRect({{0, 0}, {10, 10}}, translucent);
  painter.AddQuad({0, 0}, {10, 10}, {0.1f, 0.1f}, {0.2f, 0.2f}, opaque);  // samples the atlas
  // One translucent vertex out of three is enough to make the whole triangle not opaque.
  std::vector<UiVertex> mixed(3, UiVertex{{0, 0}, white, opaque});
  mixed[1].color = translucent;
  painter.AddTriangles(mixed);
  painter.AddRect({{0, 0}, {10, 10}}, opaque);
  painter.Finish();

  struct Expected {
    std::uint32_t indices;
    bool flat, opaque;
  };
  // The first two rectangles share a command, 2 x 6 = 12 indices. The textured quad is not opaque
  // even with alpha 255, as its texels may be see-through. The last rectangle has the same flags
  // as the first two but starts a new command: joining them would draw it under the shapes
  // between.
  const Expected expected[] = {
      {12, true, true}, {6, true, false}, {6, false, false}, {3, true, false}, {6, true, true}};
  ASSERT_EQ(list.commands.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(list.commands[i].indexCount, expected[i].indices) << i;
    EXPECT_EQ(list.commands[i].flat, expected[i].flat) << i;
    EXPECT_EQ(list.commands[i].opaque, expected[i].opaque) << i;
  }
}

TEST(UiPainterTest, NotesAnOpaqueRectangleOverTheWholeWindowAndWhatItHides) {
  const Vec2 white(0.5f), window(540, 960);
  // A UiRect is a corner and a size, so this one runs from the top left to (540, 960).
  const UiRect whole{{0, 0}, window};
  struct Case {
    const char* what;
    UiRect rect;
    Color32 color;
    Vec2 uv;
    UiClipRect clip;
    bool covers;
  };
  for (const Case& c : {
           Case{"opaque over the window", whole, {9, 9, 9, 255}, white, {}, true},
           {"larger than the window", {{-10, -10}, {600, 1000}}, {9, 9, 9, 255}, white, {}, true},
           {"see-through", whole, {9, 9, 9, 254}, white, {}, false},
           {"short of the bottom", {{0, 0}, {540, 959}}, {9, 9, 9, 255}, white, {}, false},
           {"clipped to a part", whole, {9, 9, 9, 255}, white, {0, 0, 540, 500}, false},
           {"textured", whole, {9, 9, 9, 255}, Vec2(0.1f), {}, false},
       }) {
    SCOPED_TRACE(c.what);
    UiDrawList list;
    // The window size is the painter's third argument; the covering checks compare against it.
    UiPainter painter(list, white, window);
    painter.AddRect({{10, 10}, {20, 20}}, {255, 0, 0, 255});  // under it
    painter.SetClip(c.clip);
    // AddQuad takes two corners rather than a corner and a size, hence max(). Unlike AddRect it
    // also takes texture coordinates, which the "textured" case needs.
    painter.AddQuad(c.rect.min, c.rect.max(), c.uv, c.uv, c.color);
    EXPECT_EQ(list.coversWindow, c.covers);
    // The red rectangle added first is six indices, all hidden once the window is covered. Without
    // a cover nothing may be skipped, so the count stays 0.
    EXPECT_EQ(list.coveredBefore, c.covers ? 6u : 0u);
  }
  // Bars across the window's width from its edges leave the scene a band between them; a bar
  // away from the edges, or short of the width, leaves it all.
  struct Bars {
    const char* what;
    std::vector<UiRect> bars;
    float above, below;
  };
  // The value of hiddenBelow while no bar touches the bottom edge. For hiddenAbove the matching
  // value is 0.
  constexpr float kNone = std::numeric_limits<float>::infinity();
  // In the first case the lower bar starts at 495 and ends at 495 + 465 = 960, the bottom edge, so
  // the band runs from 125 to 495. In the second the bars meet at 100 and count as one down to
  // 150. The last bar runs from x = 1 to 540 and leaves one column open.
  for (const Bars& c : {
           Bars{"top and bottom", {{{0, 0}, {540, 125}}, {{0, 495}, {540, 465}}}, 125, 495},
           {"a top bar below another", {{{0, 0}, {540, 100}}, {{0, 100}, {540, 50}}}, 150, kNone},
           {"in the middle", {{{0, 300}, {540, 100}}}, 0, kNone},
           {"short of the width", {{{1, 0}, {539, 100}}}, 0, kNone},
       }) {
    SCOPED_TRACE(c.what);
    UiDrawList list;
    UiPainter painter(list, white, window);
    for (const UiRect& bar : c.bars) painter.AddRect(bar, {9, 9, 9, 255});
    EXPECT_EQ(list.hiddenAbove, c.above);
    EXPECT_EQ(list.hiddenBelow, c.below);
    EXPECT_FALSE(list.coversWindow);
  }
  // The two triangles a panel's sprite makes count as well; two that leave a wedge open do not.
  const Color32 ink{9, 9, 9, 255};
  const Vec2 a(0, 0), b(540, 0), c(540, 960), d(0, 960);
  // In each case the two triangles' areas add up to the window's, so area alone cannot decide. The
  // first pair meets along the diagonal a-c. The second overlaps at the bottom and leaves a wedge
  // open along the top edge; the third is one triangle twice, leaving the lower left half open.
  for (const auto& [corners, covers] : {std::pair{std::array{a, b, c, a, c, d}, true},
                                        {std::array{b, c, d, a, c, d}, false},
                                        {std::array{a, b, c, a, b, c}, false}}) {
    UiDrawList list;
    UiPainter painter(list, white, window);
    std::vector<UiVertex> triangles;
    for (Vec2 p : corners) triangles.push_back({p, white, ink});
    painter.AddTriangles(triangles);
    EXPECT_EQ(list.coversWindow, covers);
  }
}

}  // namespace
}  // namespace swish::testing
