/*
 * Builds the screen that announces an unlocked environment: a backdrop, headings, a framed picture
 * and a continue button, laid out down the canvas. The picture widget is shared: the manager gets
 * a reference to it in its setup, and the backdrop takes it as its source. The function keeps
 * nothing itself; the widgets live in the scene.
 */
#include "content/ui/EnvironmentPicture.h"
#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

void BuildNewEnvironmentPanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("NewEnvironmentCanvas");
  Transform* in = &panel.transform();
  // In the colours of the environment unlocked.
  auto& backdrop =
      kit.scene().CreateGameObject("Background", in).AddComponent<EnvironmentBackdrop>();
  backdrop.setup.rect = RectTransform::Stretch();
  backdrop.setup.color = kWhite;
  backdrop.setup.sprite = Sprite::Gradient({34, 60, 120, 255}, {18, 26, 60, 255});
  kit.HeadLabel("Title", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 250.0f}, {1000.0f, 120.0f}),
                "NEW PLACE", 120.0f)
      .setup.color = kGold;
  kit.HeadLabel("Subtitle", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 380.0f}, {1000.0f, 90.0f}),
                "UNLOCKED!", 84.0f);

  // The frame runs from 540 to 1200 down the canvas, which leaves 60 above the line of text at
  // 1260.
  Panel& frame =
      kit.Card("Frame", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 540.0f}, {880.0f, 660.0f}),
               kWhite, 36.0f);
  auto& picture = kit.scene()
                      .CreateGameObject("UnlockedEnvironment", &frame.transform())
                      .AddComponent<EnvironmentPicture>();
  // The inset leaves 16 pixels of the white card showing as a border, so the picture is 848 by
  // 628.
  picture.setup.rect = RectTransform::Stretch(16, 16, 16, 16);
  picture.setup.color = kWhite;
  manager.setup.unlockedEnvironment = RefTo<Image>(picture);
  backdrop.source.picture = RefTo<Image>(picture);

  kit.HeadLabel("Next", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1260.0f}, {960.0f, 80.0f}),
                "Two races and a boss fight await", 56.0f);
  // The click handler runs after this function has returned, so it captures a Ref by value and not
  // the reference parameter.
  Ref<GameManager> target = RefTo(manager);
  kit.PushButton(
      "NewEnvironmentContinueButton", in,
      RectTransform::At({0.5f, 0.0f}, {0.0f, 1560.0f}, {640.0f, 180.0f}), "CONTINUE", kOrange,
      kOrangeDark, [target] { target->GoToMenuUI(); }, 84.0f);
  manager.setup.newEnvironmentCanvas = RefTo(panel);
}

}  // namespace swish::ui
