#include <memory>

#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

namespace {

constexpr Color32 kSkin{255, 214, 180, 255};

// The hand presses down and holds while the charge ring grows, then lets go: once a second
// and a half, over and over.
std::shared_ptr<AnimatorController> HoldAndRelease() {
  auto clip = std::make_shared<AnimationClip>(1.5f, AnimationClip::Wrap::Loop);
  clip->Position("Hand",
                 {{0.0f, {0, 0, 0}},
                  {0.2f, {0, 24, 0}},
                  {1.1f, {0, 24, 0}},
                  {1.25f, {0, -10, 0}},
                  {1.5f, {0, 0, 0}}},
                 Ease::SmoothStep)
      .Scale("Charge", {{0.0f, {0.3f, 0.3f, 1}},
                        {0.2f, {0.3f, 0.3f, 1}},
                        {1.1f, {1.0f, 1.0f, 1}},
                        {1.15f, {0, 0, 1}},
                        {1.5f, {0, 0, 1}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("holdandrelease", clip);
  return controller;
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
      RectTransform::At({0.5f, 0.0f}, {0.0f, 640.0f}, {600.0f, 560.0f});
  Image& ring = kit.Picture("Charge", &demo.transform(),
                            RectTransform::At({0.5f, 0.0f}, {0.0f, 20.0f}, {300.0f, 300.0f}),
                            Sprite::Gradient(kGold, kOrange, Sprite::Shape::Ring));
  ring.setup.sprite.thickness = 0.14f;
  GameObject& hand = kit.Group("Hand", &demo.transform());
  Transform* h = &hand.transform();
  kit.Card("Finger", h, RectTransform::At({0.5f, 0.0f}, {0.0f, 150.0f}, {72.0f, 200.0f}), kSkin,
           36.0f);
  kit.Card("Palm", h, RectTransform::At({0.5f, 0.0f}, {20.0f, 300.0f}, {190.0f, 210.0f}), kSkin,
           60.0f);
  kit.Card("Thumb", h, RectTransform::At({0.5f, 0.0f}, {-100.0f, 330.0f}, {64.0f, 150.0f}), kSkin,
           32.0f);
  kit.Card("Nail", h, RectTransform::At({0.5f, 0.0f}, {0.0f, 162.0f}, {44.0f, 44.0f}),
           {255, 236, 222, 255}, 18.0f);
  demo.AddComponent<Animator>().setup.controller = HoldAndRelease();

  kit.HeadLabel("Hold", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1250.0f}, {960.0f, 90.0f}),
                "HOLD to charge the throw", 66.0f);
  kit.HeadLabel("Release", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1350.0f}, {960.0f, 90.0f}),
                "RELEASE to throw", 66.0f);
  Ref<GameManager> target = RefTo(manager);
  kit.PushButton(
      "TutorialButton", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1560.0f}, {640.0f, 180.0f}),
      "GOT IT!", kOrange, kOrangeDark, [target] { target->StartGame(); }, 96.0f);
  manager.setup.tutorialCanvas = RefTo(panel);
}

}  // namespace swish::ui
