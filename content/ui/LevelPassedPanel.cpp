/*
 * Builds the screen shown after a level is passed. Its card holds the scores and the progress
 * through the current environment, drawn as a slider between two framed pictures. Below the card
 * are two alternatives in the same place, a ball skin to unlock or a plain continue button. The
 * builders only create widgets and store references in the manager's setup, so filling in the
 * scores, pictures and slider value is left to later code. The button callbacks hold references of
 * their own to the manager or the shop.
 */
#include "content/ui/EnvironmentPicture.h"
#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "game/progress/FruitShopManager.h"
#include "game/ui/SliderFill.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace swish::ui {

namespace {

constexpr float kSliderGlide = 1.0f;  // sub-levels a second
// Sets both the slider's width and the spacing of the step markers, which keeps them aligned.
constexpr float kCycleWidth = 340.0f;

// A picture of an environment in a white frame.
EnvironmentPicture& FramedPicture(UiKit& kit, Transform* parent, const char* name,
                                  const RectTransform& rect) {
  // The white card shows as a border because the picture inside it is inset by 8 on each side; a
  // frame of 210 by 160 leaves a picture of 194 by 144.
  Panel& frame = kit.Card(name, parent, rect, kWhite, 20.0f);
  auto& picture = kit.scene()
                      .CreateGameObject("Picture", &frame.transform())
                      .AddComponent<EnvironmentPicture>();
  picture.setup.rect = RectTransform::Stretch(8, 8, 8, 8);
  picture.setup.color = kWhite;
  return picture;
}

// The three sub-levels of an environment between its picture and the next one's: two races and
// the boss fight, the fill gliding to the one just passed.
void BuildCycle(UiKit& kit, Transform* card, GameManager& manager) {
  GameManager::Setup& s = manager.setup;
  // Kept as a plain Image, so the manager just sets a sprite; the scenery follows from that
  // sprite's colours when the picture is drawn.
  s.currentEnvironment = RefTo<Image>(FramedPicture(
      kit, card, "CurrentEnvironment", RectTransform::At({0.0f, 0.0f}, {30, 330}, {210, 160})));
  s.nextEnvironment = RefTo<Image>(FramedPicture(
      kit, card, "NextEnvironment", RectTransform::At({1.0f, 0.0f}, {-30, 330}, {210, 160})));

  GameObject& sliderObject = kit.scene().CreateGameObject("SubLevelSlider", card);
  auto& slider = sliderObject.AddComponent<Slider>();
  slider.setup.rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 386.0f}, {kCycleWidth, 36.0f});
  slider.setup.minValue = 0.0f;
  // One unit for each sub-level, so the values 0 to 3 run from nothing passed to all three.
  slider.setup.maxValue = 3.0f;
  slider.setup.wholeNumbers = true;
  // The slider only displays progress, so it takes no input and does not catch touches.
  slider.setup.interactable = false;
  slider.setup.raycastTarget = false;
  kit.Card("Track", &sliderObject.transform(), RectTransform::Stretch(), {27, 38, 74, 60}, 18);
  Panel& fill = kit.Card("Fill", &sliderObject.transform(), RectTransform::Stretch(), kTeal, 18);
  // Pulls the fill's right anchor to the left edge, so the bar starts empty. The track was made
  // before it and therefore lies underneath.
  fill.setup.rect.anchorMax.x = 0.0f;
  slider.setup.fillRect = RefTo<Widget>(fill);
  const char* steps[] = {"RACE", "RACE", "BOSS"};
  for (int i = 0; i < 3; ++i) {
    // Puts each marker at the end of its third, measured from the slider's centre: about -57, 57
    // and 170, the last being the slider's right end. A fill at value 1 thus reaches the first
    // marker.
    const float x = kCycleWidth * ((static_cast<float>(i) + 1.0f) / 3.0f - 0.5f);
    // 48 tall from y 380, so its centre is at 404, the same as that of the 36 tall slider at 386.
    kit.Card("Step", card, RectTransform::At({0.5f, 0.0f}, {x, 380.0f}, {48, 48}), kWhite, 24);
    kit.Label("StepName", card, RectTransform::At({0.5f, 0.0f}, {x, 440.0f}, {100, 50}), steps[i],
              32.0f, i == 2 ? kRed : kSoftInk);
  }
  sliderObject.AddComponent<SliderFill>().setup.fillSpeed = kSliderGlide;
  s.subLevelSlider = RefTo(slider);
}

// The ball skin the coins now buy: its picture and price, the unlock control and a way past.
void BuildOffer(UiKit& kit, Transform* in, GameManager& manager) {
  GameManager::Setup& s = manager.setup;
  // One parent for the card and the way past it, so that switching this object shows or hides the
  // whole offer.
  GameObject& offer = kit.Group("LevelPassedUnlock", in);
  Transform* o = &offer.transform();
  Panel& card =
      kit.Card("OfferCard", o, RectTransform::At({0.5f, 0.0f}, {0.0f, 1500.0f}, {940.0f, 250.0f}),
               kCard, 40.0f);
  Transform* c = &card.transform();
  kit.Card("PictureBack", c, RectTransform::At({0.0f, 0.5f}, {30, 0}, {190, 190}),
           {236, 240, 248, 255}, 30);
  // The orange disc and the price of 0 are starting values, to be replaced through these
  // references.
  s.unlockedSkinImage =
      RefTo(kit.Picture("SkinPicture", c, RectTransform::At({0.0f, 0.5f}, {45, 0}, {160, 160}),
                        Sprite::Gradient(kOrange, kOrangeDark, Sprite::Shape::Circle)));
  kit.Label("OfferTitle", c, RectTransform::At({0.0f, 0.0f}, {245, 36}, {330, 70}), "NEW BALL!",
            58.0f, kInk, HorizontalAlign::Left);
  kit.Picture("CoinIcon", c, RectTransform::At({0.0f, 0.0f}, {245, 130}, {64, 64}), CoinSprite());
  s.unlockedSkinPrice =
      RefTo(kit.Label("Price", c, RectTransform::At({0.0f, 0.0f}, {322, 122}, {260, 80}), "0",
                      64.0f, kInk, HorizontalAlign::Left));
  // Taken from the setup now and kept by the callback, so the shop manager has to be set before
  // this panel is built.
  Ref<FruitShopManager> shop = s.fruitShopManager;
  kit.PushButton(
      "UnlockButton", c, RectTransform::At({1.0f, 0.5f}, {-30, 0}, {320, 150}), "UNLOCK", kOrange,
      kOrangeDark, [shop] { shop->UnlockSkin(); }, 64.0f);
  Ref<GameManager> target = RefTo(manager);
  kit.PushButton(
      "NoThanksButton", o, RectTransform::At({0.5f, 0.0f}, {0.0f, 1770.0f}, {420.0f, 110.0f}),
      "No, thanks", {27, 38, 74, 140}, {27, 38, 74, 200}, [target] { target->GoToMenuUI(); },
      52.0f);
  s.levelPassedCanvasUnlockObject = RefTo(offer);
}

}  // namespace

void BuildLevelPassedPanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("LevelPassedCanvas");
  Transform* in = &panel.transform();
  GameManager::Setup& s = manager.setup;
  Transform* c = kit.EndOfLevelCard(*in, "LEVEL PASSED!", kTealDark).transform().Parent();
  s.levelPassedScore = RefTo(kit.Label(
      "Score", c, RectTransform::At({0.5f, 0.0f}, {0, 150}, {860, 100}), "Score 0", 84.0f, kInk));
  s.levelPassedBestScore = RefTo(kit.Label(
      "Best", c, RectTransform::At({0.5f, 0.0f}, {0, 254}, {860, 64}), "Best 0", 52.0f, kSoftInk));
  BuildCycle(kit, c, manager);
  kit.Label("NextUp", c, RectTransform::At({0.5f, 0.0f}, {0, 520}, {860, 60}),
            "Two races, then the boss", 44.0f, kSoftInk);

  // The offer's card covers y 1500 to 1750 and the continue button 1580 to 1760, so they would
  // overlap if both were shown. Each has its own object in the setup for that reason.
  BuildOffer(kit, in, manager);
  Ref<GameManager> target = RefTo(manager);
  // Does the same as the offer's "No, thanks" button: both go on to the menu.
  Button& next = kit.PushButton(
      "ContinueButton", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1580.0f}, {640.0f, 180.0f}),
      "CONTINUE", kOrange, kOrangeDark, [target] { target->GoToMenuUI(); }, 84.0f);
  s.levelPassedCanvasContinueObject = RefTo(next.gameObject());
  s.levelPassedCanvas = RefTo(panel);
}

}  // namespace swish::ui
