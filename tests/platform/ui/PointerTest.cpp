#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace swish::testing {
namespace {

// Two buttons side by side on a panel, in a 540x960 window (half the reference size).
class PointerTest : public UiFixture {
 protected:
  PointerTest()
      : panel(Make<Panel>("panel", RectTransform::Stretch())),
        a(MakeButton("a", {200, 400})),
        b(MakeButton("b", {600, 400})) {
    a.onClick.AddListener([this] { ++clicksA; });
    b.onClick.AddListener([this] { ++clicksB; });
  }

  Button& MakeButton(const std::string& name, Vec2 position) {
    Image& image =
        Make<Image>(name, RectTransform::At({0, 0}, position, {200, 100}), &panel.gameObject());
    return image.gameObject().AddComponent<Button>();
  }

  static constexpr Vec2 kOnA{150, 225};  // window pixels: the middle of a
  static constexpr Vec2 kOnB{350, 225};
  static constexpr Vec2 kOff{50, 600};

  Panel& panel;
  Button& a;
  Button& b;
  int clicksA = 0;
  int clicksB = 0;
};

TEST_F(PointerTest, HitTestsSeeLiveRaycastTargetsOnly) {
  Text& label = Make<Text>("label", RectTransform::Stretch(), &a.gameObject());
  Begin();
  EXPECT_EQ(canvas.RaycastAt(kOnA), a.gameObject().GetComponent<Widget>());  // a button's graphic
  EXPECT_EQ(canvas.RaycastAt(kOff), nullptr);  // the panel is no raycast target
  label.SetRaycastTarget(true);
  EXPECT_EQ(canvas.RaycastAt(kOnA), &label);  // the top-most first
  a.gameObject().SetActive(false);
  EXPECT_EQ(canvas.RaycastAt(kOnA), nullptr);
  a.gameObject().SetActive(true);
  panel.gameObject().SetActive(false);  // hiding a panel hides what it holds
  EXPECT_EQ(canvas.RaycastAt(kOnB), nullptr);
}

TEST_F(PointerTest, ClicksOnReleaseOverTheButtonItWentDownOn) {
  Begin();
  Tap(kOnA);
  EXPECT_EQ(clicksA, 1);

  Press(input, kOnA);  // down on a, up on b: no click anywhere
  Step();
  EXPECT_TRUE(a.pressed());
  MoveTo(input, kOnB);
  Step();
  EXPECT_FALSE(a.pressed());  // the pointer left it
  Release(input, kOnB);
  Step();
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);

  Press(input, kOnA);  // leaving and coming back still clicks
  Step();
  MoveTo(input, kOff);
  Step();
  MoveTo(input, kOnA);
  Step();
  Release(input, kOnA);
  Step();
  EXPECT_EQ(clicksA, 2);

  Press(input, kOnA);  // press and release within one frame
  Release(input, kOnA);
  Step();
  EXPECT_EQ(clicksA, 3);
  EXPECT_EQ(clicksB, 0);

  Press(input, kOnA, 4);  // a finger the system cancels over the button does not click it
  Step();
  input.Push({PointerEvent::Kind::Cancel, 4, kOnA});
  Step();
  EXPECT_EQ(clicksA, 3);
  EXPECT_FALSE(a.pressed());
}

TEST_F(PointerTest, OneFingerLiftingAndAnotherLandingInOneFrameReachTheirOwnButtons) {
  Begin();
  Press(input, kOnA, 1);
  Step();
  Release(input, kOnA, 1);
  Press(input, kOnB, 2);
  Step();
  EXPECT_EQ(clicksA, 1);
  EXPECT_FALSE(a.pressed());
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(clicksB, 0);
  Release(input, kOnB, 2);
  Step();
  EXPECT_EQ(clicksB, 1);
}

TEST_F(PointerTest, APressedButtonLooksDarkerAndADisabledOneNeverClicks) {
  Begin();
  Widget& graphic = *a.gameObject().GetComponent<Widget>();
  a.setup.targetGraphic->SetColor({200, 200, 200, 255});
  Press(input, kOnA);
  Step();
  EXPECT_LT(graphic.TintedColor().r, 200);
  Release(input, kOnA);
  Step();
  EXPECT_EQ(graphic.TintedColor().r, 200);

  EXPECT_EQ(clicksA, 1);

  a.setup.interactable = false;
  Tap(kOnA);
  EXPECT_EQ(clicksA, 1);
  EXPECT_LT(graphic.TintedColor().a, 255);  // faded
}

TEST_F(PointerTest, AButtonHiddenWhileHeldDoesNotClickLater) {
  Begin();
  Press(input, kOnA);
  Step();
  a.gameObject().SetActive(false);
  Step();
  a.gameObject().SetActive(true);
  Release(input, kOnA);
  Step();
  EXPECT_EQ(clicksA, 0);
  EXPECT_FALSE(a.pressed());
}

TEST_F(PointerTest, TheMouseIsOverAWidgetWhereverItIs) {
  Begin();
  EXPECT_FALSE(canvas.IsPointerOverWidget());  // no mouse seen yet
  MoveTo(input, kOnA);
  Step();
  EXPECT_TRUE(canvas.IsPointerOverWidget());
  Press(input, kOnA);
  Step();
  EXPECT_TRUE(canvas.IsPointerOverWidget());  // held there
  MoveTo(input, kOff);
  Step();
  EXPECT_FALSE(canvas.IsPointerOverWidget());
  Release(input, kOff);
  Step();
}

TEST_F(PointerTest, AFingerIsOverAWidgetOnlyInTheFrameItTouchesDown) {
  Begin();
  Press(input, kOnB, 7);
  Step();
  EXPECT_TRUE(canvas.IsPointerOverWidget());
  Step();
  EXPECT_FALSE(canvas.IsPointerOverWidget());  // held still on the button
  Release(input, kOnB, 7);
  Step();
  EXPECT_FALSE(canvas.IsPointerOverWidget());
  Step();
  EXPECT_FALSE(canvas.IsPointerOverWidget());  // a lifted finger is no mouse
  EXPECT_EQ(clicksB, 1);                       // fingers press buttons too

  Press(input, kOff, 8);
  Step();
  EXPECT_FALSE(canvas.IsPointerOverWidget());
  Release(input, kOff, 8);
  Step();

  Press(input, kOnB, 9);  // a quick tap, down and up within one frame
  Release(input, kOnB, 9);
  Step();
  EXPECT_TRUE(canvas.IsPointerOverWidget());
  EXPECT_EQ(clicksB, 2);
  Step();
  EXPECT_FALSE(canvas.IsPointerOverWidget());
}

}  // namespace
}  // namespace swish::testing
