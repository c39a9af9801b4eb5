#pragma once
// The layout both shop panels share, on the 1080x1920 reference canvas: a header with the way
// back to the menu, the title and the shop's coin count; the display of the item on show; and a
// grid of item buttons, each a card with the item's picture, its name label (written once the
// item is owned), and a cover with its price and a lock over what is not owned, and the green
// outline of the tapped item around it.
//
// Each item's slot holds, in child order: the outline, the card, the picture, the cover and the
// name label, so the name label is the slot's child 4, where the ball-skin shop looks for it.
#include <functional>
#include <string>
#include <vector>

#include "game/progress/ShopManager.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Sprite.h"

namespace swish {

class Button;
class GameManager;
class GameObject;
class Text;
class Transform;
class Widget;

namespace ui {
class UiKit;
}

struct ShopItem {
  std::string name;
  int price = 0;
  Sprite picture;
};

struct ShopPanelStyle {
  std::string canvasName;        // "KnifeShopCanvas"
  std::string title;             // shown in the header
  std::string backButtonName;    // "KnifeShopBackButton"
  std::string itemButtonPrefix;  // "KnifeSkinButton": the item's id follows
  int columns = 4;
  float rowHeight = 300.0f;  // reference pixels of one row of the grid
  // The display area has no background: the scene shows through it (the outfit figures stand
  // there). Otherwise it gets a lit backdrop of its own.
  bool openDisplay = false;
};

struct ShopPanelParts {
  Ref<GameObject> canvas;
  Ref<Text> coinCountText;
  Transform* display = nullptr;  // the display area: the items' display objects go under it
  Ref<Widget> displayWindow;
  // By item id.
  std::vector<Ref<GameObject>> outlines;
  std::vector<Ref<GameObject>> covers;
  std::vector<Ref<Text>> names;
};

// A shop of type `Shop` on an object of its own, named after it, reading `data`.
template <typename Shop>
Shop& AddShop(Scene& scene, const char* name, const Ref<DataManager>& data) {
  auto& shop = scene.CreateGameObject(name).AddComponent<Shop>();
  shop.setup.dataManager = data;
  return shop;
}

// Builds `shop`'s panel, hidden, under the canvas, and gives the shop the panel's coin count,
// outlines and covers. Item `id`'s button taps the shop's OnSkinButtonClick(id); the back button
// goes to the menu.
ShopPanelParts BuildShopPanel(ui::UiKit& kit, const ShopPanelStyle& style,
                              const std::vector<ShopItem>& items, ShopManager& shop,
                              const Ref<GameManager>& game);

}  // namespace swish
