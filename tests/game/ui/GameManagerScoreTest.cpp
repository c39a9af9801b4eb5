/*
 * Checks the score label, the multiplier bar with its raise and decay, and the slider fill that
 * glides towards its value. The score tests drive GameManager on a started scene, either by
 * calling single raise and decay steps or by running a race on the clock with Advance(). The fill
 * tests use a small scene of their own and read the drawn width frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/SliderFill.h"
#include "tests/game/ui/ScreensFixture.h"

namespace swish {
namespace {

using testing::ScreensFixture;

class ScoreTest : public ScreensFixture {
 protected:
  void SetUp() override { StartScene(); }
  Image& Bar() { return *manager->setup.feverSliderFillImage; }
  const std::string& Multiplier() { return Label(manager->setup.multiplyText); }
  void StartRace() {
    data->SetLevel(7);
    manager->ShowTutorial();
  }
};

// A raise adds 0.01 and the bar wraps once it would pass 0.9, so 90 raises fill it and the 91st
// empties it. Three more rounds of 91 lead from X2 to X5.
TEST_F(ScoreTest, TheNinetyFirstRaiseStepEmptiesTheBarAndShowsX2) {
  manager->ResetScoreMultiplySlider();
  for (int i = 0; i < 90; ++i) manager->AddToMultiplySlider();
  EXPECT_EQ(Multiplier(), "1X");
  EXPECT_NEAR(Bar().fillAmount(), 0.90f, 1e-4f);
  manager->AddToMultiplySlider();
  EXPECT_EQ(Bar().fillAmount(), 0.0f);
  EXPECT_EQ(Multiplier(), "X2");
  for (int i = 0; i < 91 * 3; ++i) manager->AddToMultiplySlider();
  EXPECT_EQ(Multiplier(), "X5");
}

TEST_F(ScoreTest, ARaiseLandingExactlyOnTheWrapPointDoesNotWrap) {
  // Plain 0.9f - 0.01f may not add back to exactly 0.9f. The loops move `start` one representable
  // float at a time, down while the sum is too large and then up while it is too small, and the
  // assert confirms the hit.
  float start = 0.9f - 0.01f;
  while (start + 0.01f > 0.9f) start = std::nextafter(start, 0.0f);
  while (start + 0.01f < 0.9f) start = std::nextafter(start, 1.0f);
  ASSERT_EQ(start + 0.01f, 0.9f);
  manager->ResetScoreMultiplySlider();
  Bar().SetFillAmount(start);
  manager->AddToMultiplySlider();
  EXPECT_EQ(Bar().fillAmount(), 0.9f);
  EXPECT_EQ(Multiplier(), "1X");
}

TEST_F(ScoreTest, TheDecayStopsAtAnEmptyBarAndNeverLowersTheMultiplier) {
  for (int i = 0; i < 91 * 4; ++i) manager->AddToMultiplySlider();
  ASSERT_EQ(Multiplier(), "X5");
  // 0.003 is less than one decay step of 0.005, so a plain subtraction would go below zero.
  for (const float fill : {0.0f, 0.003f}) {
    Bar().SetFillAmount(fill);
    manager->RemoveFromMultiplySlider();
    EXPECT_EQ(Bar().fillAmount(), 0.0f) << fill;
  }
  EXPECT_EQ(Multiplier(), "X5");
  manager->GoToMenuUI();  // the next race is built behind the menu
  EXPECT_EQ(Multiplier(), "1X");
  EXPECT_EQ(Bar().fillAmount(), 0.0f);
}

TEST_F(ScoreTest, TheScoreLabelIsAPlainInteger) {
  StartRace();
  manager->AddScore(300);
  manager->AddScore(150);
  EXPECT_EQ(Label(manager->setup.scoreText), "450");
  manager->AddScore(12000 - 450);
  EXPECT_EQ(Label(manager->setup.scoreText), "12000");
}

TEST_F(ScoreTest, CleanShotsClimbToX2WithinARaceAgainstTheDecay) {
  StartRace();
  manager->ResetScoreMultiplySlider();
  // The label is checked before each shot, so X2 has to arrive during the 2.5 s after the third
  // one and not earlier.
  for (int shot = 0; shot < 3; ++shot) {
    EXPECT_EQ(Multiplier(), "1X") << shot;
    manager->AddScore(300);
    Advance(2.5);  // a throw's hold, flight and jump
  }
  EXPECT_EQ(Multiplier(), "X2");
  // By now the raises have to be over, since the narrow tolerance below allows for nothing but the
  // decay of 0.02.
  const float fill = Bar().fillAmount();
  Advance(1.0);
  EXPECT_NEAR(Bar().fillAmount(), fill - 4 * 0.005f, 1e-5f) << "four decay steps a second";

  manager->LevelPassed();  // the decay ends with the race
  const float passed = Bar().fillAmount();
  Advance(1.0);
  EXPECT_EQ(Bar().fillAmount(), passed);
}

TEST_F(ScoreTest, ADuelLeavesTheBarAlone) {
  data->SetLevel(7);
  data->SetVersusMode(1);
  manager->GoToMenuUI();
  manager->ShowTutorial();
  // The stored mode has to have reached the static flag by now, otherwise the checks below would
  // be testing a race.
  ASSERT_TRUE(GameManager::isVersusMode);
  manager->ResetScoreMultiplySlider();
  manager->AddScore(300);
  EXPECT_EQ(Bar().fillAmount(), 0.0f);
  EXPECT_FALSE(manager->RemoveFromMultiplySliderCall().Pending());
}

// A slider of maximum 3 whose fill glides at 1 unit a second.
class SliderFillTest : public ::testing::Test {
 protected:
  SliderFillTest() {
    GameObject& object = fixture.scene.CreateGameObject("Slider");
    slider = &object.AddComponent<Slider>();
    slider->setup.maxValue = 3.0f;
    GameObject& fillObject = fixture.scene.CreateGameObject("Fill", &object.transform());
    fill = &fillObject.AddComponent<Panel>();
    slider->setup.fillRect = RefTo<Widget>(*fill);
    // Set before SliderFill is added and the scene starts, so the fill begins at rest on 1 of 3
    // instead of gliding there.
    slider->SetValue(1.0f);
    object.AddComponent<SliderFill>();
    fixture.scene.Start();
    fixture.Step();
  }
  // The right anchor is the drawn share of the slider, from 0 to 1, and not the slider's value.
  float Drawn() const { return fill->rectTransform().anchorMax.x; }

  testing::SceneFixture fixture;
  Slider* slider = nullptr;
  Panel* fill = nullptr;
};

// From 1 to 3 at 1 unit a second takes 120 frames of 1/60 s: frame 60 stands at 2 of 3, and frame
// 119 is still short. The ten extra frames absorb rounding and show that the fill stays at the
// end.
TEST_F(SliderFillTest, TheFillGlidesToANewValueInTwoSeconds) {
  float last = Drawn();
  EXPECT_NEAR(last, 1.0f / 3.0f, 1e-6f);
  slider->SetValue(3.0f);
  for (int frame = 1; frame <= 130; ++frame) {
    fixture.Step();
    EXPECT_GE(Drawn(), last) << frame;
    EXPECT_LE(Drawn(), 1.0f) << frame;
    last = Drawn();
    if (frame == 60) {
      EXPECT_NEAR(Drawn(), 2.0f / 3.0f, 1e-3f);
    }
    if (frame == 119) {
      EXPECT_LT(Drawn(), 1.0f);
    }
  }
  EXPECT_EQ(Drawn(), 1.0f);
}

TEST_F(SliderFillTest, AValueSetByADelayedCallIsNeverDrawnAtItsJump) {
  // Delayed calls run after Update; the fill must still start from where it was.
  struct Setter : Component {
    Slider* slider = nullptr;
    // The lambda reads `slider` when the call fires, so it may be assigned after the component is
    // built.
    DelayedCall set{*this, "Set", [this] { slider->SetValue(3.0f); }};
  };
  Setter& setter = fixture.scene.CreateGameObject("Setter").AddComponent<Setter>();
  setter.slider = slider;
  fixture.scene.Wake(setter.gameObject());
  setter.set.After(0.0f);
  fixture.Step();
  // One frame of glide from 1 is expected; a fill drawn at the jump would give 1.0 here.
  EXPECT_NEAR(Drawn(), (1.0f + testing::SceneFixture::kFrame) / 3.0f, 1e-4f);
}

}  // namespace
}  // namespace swish
