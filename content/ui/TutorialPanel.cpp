#include <string>

#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "game/ui/HoldReleaseDemo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

namespace {

constexpr Color32 kSkin{255, 214, 180, 255};
constexpr Color32 kSkinEdge{196, 128, 92, 255};
constexpr Color32 kSleeve = kTeal;
constexpr float kEdge = 7.0f;  // reference pixels of outline around each part of the hand

// One part of the hand: its outline, then its face, so parts drawn later overlap earlier ones
// with a line between them. `top` is the part's top centre, from the hand's top centre.
void HandPart(UiKit& kit, Transform* hand, const char* name, Vec2 top, Vec2 size, float radius,
              Color32 face = kSkin) {
  kit.Card(std::string(name) + "Edge", hand,
           RectTransform::At({0.5f, 0.0f}, top - Vec2(0.0f, kEdge), size + Vec2(2.0f * kEdge)),
           kSkinEdge, radius + kEdge);
  kit.Card(name, hand, RectTransform::At({0.5f, 0.0f}, top, size), face, radius);
}

// A right hand seen from its back, pointing up: the index finger straight with its tip at the
// hand's top centre, the other three fingers curled into knuckles beside it, the thumb tucked
// across the palm, a sleeve below.
void BuildPointingHand(UiKit& kit, Transform* hand) {
  kit.Card("Sleeve", hand, RectTransform::At({0.5f, 0.0f}, {78.0f, 350.0f}, {250.0f, 66.0f}),
           kSleeve, 28.0f);
  HandPart(kit, hand, "Palm", {78.0f, 150.0f}, {236.0f, 220.0f}, 70.0f);
  HandPart(kit, hand, "Middle", {64.0f, 132.0f}, {64.0f, 96.0f}, 32.0f);
  HandPart(kit, hand, "Ring", {122.0f, 142.0f}, {62.0f, 92.0f}, 31.0f);
  HandPart(kit, hand, "Little", {176.0f, 160.0f}, {56.0f, 82.0f}, 28.0f);
  HandPart(kit, hand, "Index", {0.0f, 0.0f}, {70.0f, 230.0f}, 35.0f);
  kit.Card("Nail", hand, RectTransform::At({0.5f, 0.0f}, {0.0f, 12.0f}, {44.0f, 40.0f}),
           {255, 238, 226, 255}, 18.0f);
  HandPart(kit, hand, "Thumb", {24.0f, 250.0f}, {150.0f, 64.0f}, 32.0f);
}

}  // namespace

void BuildTutorialPanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("TutorialCanvas");
  Transform* in = &panel.transform();
  kit.Shade(*in, kDeepShade);  // it opens over the menu, which stays up behind it
  kit.HeadLabel("Title", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 420.0f}, {960.0f, 130.0f}),
                "HOW TO THROW", 110.0f);

  GameObject& demo = kit.Group("HandDemo", in);
  demo.GetComponent<Panel>()->setup.rect =
      RectTransform::At({0.5f, 0.0f}, {0.0f, 620.0f}, {600.0f, 600.0f});
  Transform* d = &demo.transform();
  auto& show = demo.AddComponent<HoldReleaseDemo>();
  // The charge ring: a faint track, and the ring that fills around it while the finger holds.
  Image& track =
      kit.Picture("ChargeTrack", d, RectTransform::At({0.5f, 0.0f}, {0.0f, 0.0f}, {300.0f, 300.0f}),
                  Sprite::Gradient(kWhite, kWhite, Sprite::Shape::Ring));
  track.setup.sprite.thickness = 0.14f;
  track.setup.color = {255, 255, 255, 60};
  Image& ring =
      kit.Picture("Charge", d, RectTransform::At({0.5f, 0.0f}, {0.0f, 0.0f}, {300.0f, 300.0f}),
                  Sprite::Gradient(kGold, kOrange, Sprite::Shape::Ring));
  ring.setup.sprite.thickness = 0.14f;
  ring.setup.fillMethod = FillMethod::Radial360;
  show.setup.ring = RefTo(ring);
  Image& ball = kit.Picture("Ball", d, RectTransform::At({0.5f, 0.0f}, {0.0f, 100.0f}, {100, 100}),
                            Sprite::Gradient(kOrange, kOrangeDark, Sprite::Shape::Circle));
  show.setup.ball = RefTo(ball.gameObject());
  // The fingertip on the ring's centre.
  GameObject& hand = kit.Group("Hand", d);
  hand.GetComponent<Panel>()->setup.rect =
      RectTransform::At({0.5f, 0.0f}, {0.0f, 150.0f}, {600.0f, 460.0f});
  BuildPointingHand(kit, &hand.transform());
  show.setup.hand = RefTo(hand);

  show.setup.holdCaption = RefTo(
      kit.HeadLabel("Hold", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1250.0f}, {960.0f, 90.0f}),
                    "HOLD to charge the throw", 66.0f));
  show.setup.releaseCaption = RefTo(kit.HeadLabel(
      "Release", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1350.0f}, {960.0f, 90.0f}),
      "RELEASE to throw", 66.0f));
  Ref<GameManager> target = RefTo(manager);
  kit.PushButton(
      "TutorialButton", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1560.0f}, {640.0f, 180.0f}),
      "GOT IT!", kOrange, kOrangeDark, [target] { target->StartGame(); }, 96.0f);
  manager.setup.tutorialCanvas = RefTo(panel);
}

}  // namespace swish::ui
