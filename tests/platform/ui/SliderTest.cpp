/*
 * Drives a slider from code and by pointer, checking its value, the notifications it sends and the
 * fill it resizes. The fixture nests fill in area in slider, and a listener records each reported
 * value in changes. Tests compare that whole list, so a surplus notification fails them as surely
 * as a missing one.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiFixture.h"

namespace swish::testing {
namespace {

// A slider from 0 to 3 across the middle of the screen, its fill stretched inside a fill area.
class SliderTest : public UiFixture {
 protected:
  SliderTest()
      : slider(Make<Slider>("slider", RectTransform::At({0.5f, 0.5f}, {0, 0}, {800, 60}))),
        area(Make<Image>("area", RectTransform::Stretch(40, 0, 40, 0), &slider.gameObject())),
        fill(Make<Image>("fill", RectTransform::Stretch(), &area.gameObject())) {
    slider.setup.maxValue = 3.0f;
    slider.setup.fillRect = RefTo<Widget>(fill);
    slider.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  Slider& slider;
  Image& area;
  Image& fill;
  std::vector<float> changes;
};

TEST_F(SliderTest, ClampsItsValueAndReportsOnlyChanges) {
  Begin();
  slider.SetValue(1.0f);
  slider.SetValue(1.0f);
  slider.SetValue(5.0f);
  slider.SetValue(3.0f);  // already clamped to 3
  slider.SetValue(-2.0f);
  slider.SetValueWithoutNotify(2.0f);
  // 5 arrives as 3 and -2 as 0; the repeats and the silent set to 2 add nothing.
  EXPECT_EQ(changes, (std::vector<float>{1.0f, 3.0f, 0.0f}));
  EXPECT_EQ(slider.value(), 2.0f);
}

TEST_F(SliderTest, MovesTheFillsUpperAnchorToTheValuesFraction) {
  // A y unlike the stretched default would reveal a slider that overwrites the whole anchor.
  fill.rectTransform().anchorMax.y = 0.8f;
  Begin();
  slider.SetValue(1.5f);
  EXPECT_FLOAT_EQ(fill.rectTransform().anchorMax.x, 0.5f);
  EXPECT_FLOAT_EQ(fill.rectTransform().anchorMax.y, 0.8f);  // y and the lower anchor stay
  EXPECT_FLOAT_EQ(fill.rectTransform().anchorMin.x, 0.0f);
  Step();
  EXPECT_NEAR(fill.ScreenRect().size.x, area.ScreenRect().size.x * 0.5f, 0.01f);
}

TEST_F(SliderTest, FollowsTheDraggedPointerUnlessDisplayOnly) {
  slider.setup.wholeNumbers = true;
  Begin();
  const UiRect track = area.ScreenRect();
  const float y = track.center().y;
  // The area is 400 - 2 * 20 = 360 px wide, so the press lands 252 px in: 0.7 * 3 = 2.1.
  Press(input, {track.min.x + track.size.x * 0.7f, y});
  Step();
  EXPECT_EQ(slider.value(), 2.0f);          // 2.1 rounded
  MoveTo(input, {track.max().x + 100, y});  // off the end: the maximum
  Step();
  EXPECT_EQ(slider.value(), 3.0f);
  Release(input, {track.max().x + 100, y});
  Step();

  slider.setup.interactable = false;
  // On an interactable slider this tap near the left end would give 0.
  Tap({track.min.x + 1, y});
  EXPECT_EQ(slider.value(), 3.0f);
  EXPECT_EQ(changes, (std::vector<float>{2.0f, 3.0f}));
}

}  // namespace
}  // namespace swish::testing
