#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

void BuildGamePanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("GameCanvas");
  Transform* in = &panel.transform();
  GameManager::Setup& s = manager.setup;

  // The combo bar under the top bar, its multiplier at the right end: both pinned to the top
  // centre like the top bar, so they stay together in the middle column on a wide screen.
  const RectTransform barRect = RectTransform::At({0.5f, 0.0f}, {-80.0f, 196.0f}, {780.0f, 52.0f});
  kit.Card("ComboTrack", in, barRect, {27, 38, 74, 110}, 26.0f);
  Image& fill = kit.Picture(
      "ComboFill", in, barRect,
      Sprite::Gradient({255, 196, 70, 255}, {255, 118, 40, 255}, Sprite::Shape::RoundedRect));
  fill.setup.sprite.cornerRadius = 26.0f;
  fill.setup.fillMethod = FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  s.feverSliderFillImage = RefTo(fill);
  Text& multiplier =
      kit.HeadLabel("MultiplyText", in,
                    RectTransform::At({0.5f, 0.0f}, {410.0f, 178.0f}, {160.0f, 90.0f}), "1X", 72);
  multiplier.setup.color = kGold;
  s.multiplyText = RefTo(multiplier);

  s.scoreText = RefTo(kit.HeadLabel(
      "ScoreText", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 280.0f}, {520.0f, 170.0f}), "0",
      150.0f));
  BuildPlaceBadge(kit, manager, panel.transform());
  s.gameCanvas1 = RefTo(panel);
}

}  // namespace swish::ui
