#pragma once
// The two shop panels, "KnifeShopCanvas" and "FruitShopCanvas", on the scene's canvas: each
// fills its shop's panel fields and the match controller's panel field.
namespace swish {

class FruitShopManager;
class GameManager;
class KnifeShopManager;
class Scene;

namespace ui {
class UiKit;
}

// Both panels, over every other panel of the canvas.
void BuildShopPanels(Scene& scene, GameManager& game, KnifeShopManager& knifeShop,
                     FruitShopManager& fruitShop);

void BuildKnifeShopPanel(ui::UiKit& kit, GameManager& game, KnifeShopManager& shop);
void BuildFruitShopPanel(ui::UiKit& kit, GameManager& game, FruitShopManager& shop);

}  // namespace swish
