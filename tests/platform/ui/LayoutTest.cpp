/*
 * Checks how nested widget rectangles turn into window pixels, and in what order they are drawn.
 * The fixture builds a chain of three panels, with bar inside corner inside screen, so a change to
 * one panel also shows in those below it. Tests adjust transforms or flags, let the inherited
 * Begin or Step run a frame, then compare rectangles through ExpectRect or read colours from the
 * canvas's draw list.
 */
#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "tests/platform/ui/UiFixture.h"

namespace swish::testing {
namespace {

void ExpectRect(const UiRect& r, Vec2 min, Vec2 size) {
  EXPECT_NEAR(r.min.x, min.x, 0.01f);
  EXPECT_NEAR(r.min.y, min.y, 0.01f);
  EXPECT_NEAR(r.size.x, size.x, 0.01f);
  EXPECT_NEAR(r.size.y, size.y, 0.01f);
}

class LayoutTest : public UiFixture {
 protected:
  LayoutTest()
      : screen(Make<Panel>("screen", RectTransform::Stretch())),
        corner(Make<Panel>("corner", RectTransform::At({1, 0}, {-40, 40}, {200, 100}),
                           &screen.gameObject())),
        bar(Make<Panel>("bar", RectTransform::Stretch(20, 0, 20, 0), &corner.gameObject())) {
    bar.setup.rect.anchorMin.y = 0.5f;  // the lower half of the corner box, less 20 px a side
  }
  // Declaration order matters: members initialise in this order, and each later panel is created
  // under the one before it.
  Panel& screen;
  Panel& corner;
  Panel& bar;
};

TEST_F(LayoutTest, AnchoredRectsKeepToTheirCornersAtAnyWindowSize) {
  Begin();
  // 540x960 is the reference canvas at half scale.
  ExpectRect(screen.ScreenRect(), {0, 0}, {540, 960});
  ExpectRect(corner.ScreenRect(), {540 - 20 - 100, 20}, {100, 50});
  ExpectRect(bar.ScreenRect(), {540 - 20 - 100 + 10, 20 + 25}, {80, 25});

  // A landscape window: the height sets the scale (1080/1920), the canvas widens to fill it.
  canvas.SetScreenSize(1920, 1080);
  const float s = 1080.0f / 1920.0f;
  ExpectRect(screen.ScreenRect(), {0, 0}, {1920, 1080});
  ExpectRect(corner.ScreenRect(), {1920 - (40 + 200) * s, 40 * s}, {200 * s, 100 * s});
  ExpectRect(bar.ScreenRect(), {1920 - (40 + 200) * s + 20 * s, 40 * s + 50 * s},
             {160 * s, 50 * s});
}

TEST_F(LayoutTest, TheTransformMovesAndScalesAWidgetAndItsChildren) {
  corner.transform().SetLocalPosition({-60, 10, 0});
  corner.transform().SetLocalScale({2, 2, 1});
  Begin();
  // The pivot (top right) moves by (-60, 10) reference pixels; the box doubles about it.
  ExpectRect(corner.ScreenRect(), {540 - 50 - 200, 25}, {200, 100});
  ExpectRect(bar.ScreenRect(), {540 - 50 - 200 + 20, 25 + 50}, {160, 50});
  // The canvas scale 0.5 times the corner's inherited scale 2.
  EXPECT_FLOAT_EQ(bar.ScreenBox().scale.x, 1.0f);
}

TEST_F(LayoutTest, ObjectsWithoutWidgetsPassTheirParentsRectOn) {
  GameObject& group = scene.CreateGameObject("group", &corner.transform());
  Panel& inner = Make<Panel>("inner", RectTransform::Stretch(), &group);
  Begin();
  ExpectRect(inner.ScreenRect(), {540 - 20 - 100, 20}, {100, 50});
}

TEST_F(LayoutTest, DrawsParentsBeforeChildrenAndSkipsHiddenBranches) {
  screen.SetColor({10, 0, 0, 255});
  corner.SetColor({20, 0, 0, 255});
  bar.SetColor({30, 0, 0, 255});
  Begin();
  // Collapses each run of vertices with equal red to one entry, so the result is the draw order of
  // the panels.
  auto reds = [&] {
    std::vector<int> seen;
    for (const UiVertex& v : canvas.drawList().vertices)
      if (seen.empty() || seen.back() != v.color.r) seen.push_back(v.color.r);
    return seen;
  };
  EXPECT_EQ(reds(), (std::vector<int>{10, 20, 30}));
  ExpectWellFormed(canvas.drawList());

  corner.gameObject().SetActive(false);
  Step();
  EXPECT_EQ(reds(), (std::vector<int>{10}));
  corner.gameObject().SetActive(true);
  bar.SetEnabled(false);  // a disabled widget is not drawn
  Step();
  EXPECT_EQ(reds(), (std::vector<int>{10, 20}));
}

}  // namespace
}  // namespace swish::testing
