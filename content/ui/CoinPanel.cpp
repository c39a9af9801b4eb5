/*
 * Builds the card at the top of the screen, with the level text on its left and the coin count on
 * its right, and leaves references to both texts and to the whole screen object in the manager's
 * setup.
 */
#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

void BuildCoinPanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("CoinCanvas");
  Panel& bar =
      kit.Card("TopBar", &panel.transform(),
               RectTransform::At({0.5f, 0.0f}, {0.0f, 40.0f}, {1000.0f, 120.0f}), kCard, 60.0f);
  Transform* inBar = &bar.transform();
  manager.setup.gameCanvasLevelText =
      RefTo(kit.Label("LevelText", inBar, RectTransform::At({0.0f, 0.5f}, {50.0f, 0.0f}, {440, 84}),
                      "LEVEL 1", 60.0f, kInk, HorizontalAlign::Left));
  kit.Picture("CoinIcon", inBar, RectTransform::At({1.0f, 0.5f}, {-40.0f, 0.0f}, {76, 76}),
              CoinSprite());
  // Right-aligned and ending 136 from the card's edge, so a longer count grows leftwards, away
  // from the icon, which covers 40 to 116.
  manager.setup.gemCountText = RefTo(
      kit.Label("CoinText", inBar, RectTransform::At({1.0f, 0.5f}, {-136.0f, 0.0f}, {340, 84}), "0",
                60.0f, kInk, HorizontalAlign::Right));
  manager.setup.coinCanvas = RefTo(panel);
}

}  // namespace swish::ui
