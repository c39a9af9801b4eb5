/*
 * Sets up the ball skin shop in two steps. BuildFruitShop creates the manager and gives it the
 * names and prices; BuildFruitShopPanel later builds the canvas, fills the grid and adds one large
 * display per skin. The lists in the manager's setup are matched by position, which is the skin
 * id. BuildShopPanels runs the panel step for both shops with one UiKit, so both managers must
 * exist before it is called.
 */
#include <algorithm>

#include "content/scene/SceneParts.h"
#include "content/shop/ShopCatalogue.h"
#include "content/shop/ShopPanel.h"
#include "content/shop/ShopPanels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "game/progress/FruitShopManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {

constexpr float kRowHeight = 262.0f;
constexpr float kBallSize = 400.0f;
constexpr Vec2 kBallCentre{540.0f, 330.0f};  // in the display area
constexpr int kTrailDots = 6;

Color32 Along(const std::vector<Color32>& colors, float t) {
  // Besides giving a clear colour, this return keeps size() - 1 below from wrapping round on an
  // empty list.
  if (colors.empty()) return {255, 255, 255, 0};
  // Spreads t evenly over the gaps between colours: with three colours, 0.75 gives 1.5, halfway
  // from colour 1 to colour 2. At t = 1, or with a single colour, i and j both stop at the last
  // entry.
  const float at = std::clamp(t, 0.0f, 1.0f) * float(colors.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(at), colors.size() - 1);
  const std::size_t j = std::min(i + 1, colors.size() - 1);
  const float f = at - float(i);
  auto mix = [f](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(float(a) + (float(b) - float(a)) * f);
  };
  const Color32 a = colors[i], b = colors[j];
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// The skin on show: its trail sweeping in from the lower left, the ball, and its name.
GameObject& BuildSkinDisplay(ui::UiKit& kit, Transform& display, int id, const BallSkin& skin) {
  GameObject& shown = kit.Group("SkinImage" + std::to_string(id), &display);
  Transform* in = &shown.transform();
  // Runs from the far end of the trail to the ball, so that nearer, larger dots lie over farther
  // ones and the ball over them all. Dot 6 is 100 wide, centred at (72, 604); dot 1 is 300 wide,
  // at (362, 434).
  for (int k = kTrailDots; k >= 1; --k) {
    // Dividing by one more than the number of dots keeps t below 1, so the last dot, at 6/7, stops
    // short of the trail's final colour, which is fully clear in the catalogue.
    const float t = float(k) / float(kTrailDots + 1);
    const float size = kBallSize * (0.85f - 0.1f * float(k));
    const Vec2 centre = kBallCentre + Vec2(-120.0f - 58.0f * float(k), 70.0f + 34.0f * float(k));
    Color32 color = Along(skin.trailColors, t);
    color.a = static_cast<std::uint8_t>(color.a * (1.0f - t * 0.6f));
    kit.Picture("Trail", in, RectTransform::At({0.0f, 0.0f}, centre - size * 0.5f, {size, size}),
                Sprite::Gradient(color, color, Sprite::Shape::Circle));
  }
  kit.Picture(
      "Ball", in,
      RectTransform::At({0.0f, 0.0f}, kBallCentre - kBallSize * 0.5f, {kBallSize, kBallSize}),
      skin.picture);
  kit.HeadLabel("SkinName", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 580.0f}, {760, 110}),
                skin.name, 80.0f);
  // Displays share the same spot, so each starts hidden.
  shown.SetActive(false);
  return shown;
}

}  // namespace

Ref<FruitShopManager> BuildFruitShop(Scene& scene, const Ref<DataManager>& data) {
  auto& shop = AddShop<FruitShopManager>(scene, "FruitShopManager", data);
  FruitShopManager::Setup& setup = shop.setup;
  for (const BallSkin& skin : MakeBallSkins()) {
    setup.skinNames.push_back(skin.name);
    setup.skinPrices.push_back(skin.price);
  }
  return RefTo(shop);
}

void BuildFruitShopPanel(ui::UiKit& kit, GameManager& game, FruitShopManager& shop) {
  FruitShopManager::Setup& s = shop.setup;
  const std::vector<BallSkin> skins = MakeBallSkins();
  std::vector<ShopItem> items;
  for (const BallSkin& skin : skins) items.push_back({skin.name, skin.price, skin.picture});
  const ShopPanelStyle style{
      "FruitShopCanvas", "BALL SKINS", "FruitShopBackButton", "FruitSkinButton", 4,
      kRowHeight,        false};
  const ShopPanelParts parts = BuildShopPanel(kit, style, items, shop, RefTo(game));

  // Pushed in id order, so that SkinImages lines up with skinNames and skinPrices.
  for (std::size_t id = 0; id < skins.size(); ++id)
    s.SkinImages.push_back(
        RefTo(BuildSkinDisplay(kit, *parts.display, static_cast<int>(id), skins[id])));
  game.setup.fruitShopCanvas = parts.canvas;
}

void BuildShopPanels(Scene& scene, GameManager& game, KnifeShopManager& knifeShop,
                     FruitShopManager& fruitShop) {
  ui::UiKit kit(scene);
  BuildKnifeShopPanel(kit, game, knifeShop);
  BuildFruitShopPanel(kit, game, fruitShop);
}

}  // namespace swish
