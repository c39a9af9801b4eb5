/*
 * Builds the panel that both shops share: a header with a back button and coin count, a display
 * area, and a grid of item cards. BuildShopPanel creates the canvas and runs the helpers in turn,
 * each adding its widgets and storing references in ShopPanelParts. It then hands the coin text,
 * outlines and covers to the shop manager. Clicks go back to the manager with the item's id, and a
 * PriceTags component on the panel colours the cards by what the coins reach.
 */
#include "content/shop/ShopPanel.h"

#include <utility>

#include "content/shop/PriceTags.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {

constexpr float kHeaderHeight = 250.0f;
constexpr float kDisplayHeight = 740.0f;
// Works out at 1020, which leaves a gap of 30 under the display.
constexpr float kGridTop = kHeaderHeight + kDisplayHeight + 30.0f;
constexpr float kSlotWidth = 225.0f;
constexpr float kGap = 30.0f;
constexpr float kNameHeight = 84.0f;  // the strip at the foot of a card for the name or price
constexpr Color32 kGreen{70, 222, 96, 255};

// Pinned to the top of the parent, the whole width, `height` tall, `top` down from its top.
RectTransform TopBand(float top, float height) {
  // The anchors span the parent's width, so a sizeDelta of 0 across means exactly that width. With
  // the anchor and pivot at the top, a positive y moves the band down.
  RectTransform rect;
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 0.0f};
  rect.pivot = {0.5f, 0.0f};
  rect.anchoredPosition = {0.0f, top};
  rect.sizeDelta = {0.0f, height};
  return rect;
}

// The shackle is a full ring reaching down to 0.62; the body starts at 0.38 and hides its lower
// part, leaving an arch. The keyhole comes last, to lie on the body.
Sprite LockSprite() {
  Sprite shackle =
      Sprite::Gradient({255, 255, 255, 255}, {220, 224, 236, 255}, Sprite::Shape::Ring);
  shackle.thickness = 0.3f;
  shackle.layerMin = {0.2f, 0.0f};
  shackle.layerSize = {0.6f, 0.62f};
  Sprite body =
      Sprite::Gradient({255, 255, 255, 255}, {210, 214, 228, 255}, Sprite::Shape::RoundedRect);
  body.cornerRadius = 10.0f;
  body.layerMin = {0.1f, 0.38f};
  body.layerSize = {0.8f, 0.62f};
  Sprite keyhole = Sprite::Gradient({40, 46, 70, 255}, {40, 46, 70, 255}, Sprite::Shape::Circle);
  keyhole.layerMin = {0.42f, 0.56f};
  keyhole.layerSize = {0.16f, 0.18f};
  Sprite lock = Sprite::Gradient({0, 0, 0, 0}, {0, 0, 0, 0});
  lock.layers = {shackle, body, keyhole};
  return lock;
}

void BuildHeader(ui::UiKit& kit, Transform& panel, const ShopPanelStyle& style,
                 const Ref<GameManager>& game, ShopPanelParts& parts) {
  Transform* header =
      &kit.Card("Header", &panel, TopBand(0.0f, kHeaderHeight), ui::kInk, 0).transform();
  // The handler keeps its own copy of the reference and looks the manager up at each click, so it
  // does nothing once the manager is gone. The label is empty because an arrow picture goes on the
  // button's face.
  Button& back = kit.PushButton(style.backButtonName, header,
                                RectTransform::At({0.0f, 0.0f}, {40.0f, 56.0f}, {150, 140}), "",
                                ui::kOrange, ui::kOrangeDark, [game] {
                                  if (GameManager* g = game.get()) g->GoToMenuUI();
                                });
  kit.Picture("Arrow", &ui::UiKit::Face(back),
              RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {84, 84}),
              Sprite::Of(Sprite::Shape::ArrowLeft));
  // Between the back button and the coins; a long title shrinks to fit.
  kit.HeadLabel("Title", header, RectTransform::At({0.5f, 0.0f}, {-70.0f, 64.0f}, {500, 130}),
                style.title, 84.0f);
  Transform* coins =
      &kit.Card("Coins", header, RectTransform::At({1.0f, 0.0f}, {-40.0f, 72.0f}, {300, 112}),
                ui::kCard, 56.0f)
           .transform();
  kit.Picture("CoinIcon", coins, RectTransform::At({0.0f, 0.5f}, {20.0f, 0.0f}, {76, 76}),
              ui::CoinSprite());
  // Shows 0 until the shop manager, which receives this reference at the end of BuildShopPanel,
  // writes the real count.
  parts.coinCountText = RefTo(kit.Label("CoinCountText", coins,
                                        RectTransform::At({1.0f, 0.5f}, {-28.0f, 0.0f}, {180, 84}),
                                        "0", 60.0f, ui::kInk, HorizontalAlign::Right));
}

void BuildDisplay(ui::UiKit& kit, Transform& panel, const ShopPanelStyle& style,
                  ShopPanelParts& parts) {
  Panel& display =
      kit.Card("Display", &panel, TopBand(kHeaderHeight, kDisplayHeight), {0, 0, 0, 0}, 0);
  parts.display = &display.transform();
  // The outfit shop passes this on to its ShopStage as the window in which the figures appear.
  parts.displayWindow = RefTo<Widget>(display);
  // An open display gets no backdrop, since it would hide the scene behind the panel.
  if (!style.openDisplay) {
    kit.Picture(
        "Backdrop", parts.display, RectTransform::Stretch(40, 20, 40, 20),
        Sprite::Gradient({64, 112, 196, 255}, {30, 48, 110, 255}, Sprite::Shape::RoundedRect));
    kit.Picture("Spotlight", parts.display,
                RectTransform::At({0.5f, 0.0f}, {0.0f, 90.0f}, {620, 560}),
                Sprite::Gradient({255, 255, 255, 46}, {255, 255, 255, 8}, Sprite::Shape::Circle));
  }
  // A thin frame along the display's edges, where the panel meets the scene or the backdrop.
  kit.Card("FrameTop", parts.display, TopBand(0.0f, 8.0f), ui::kTeal, 0);
  // Starts at 732 and is 8 tall, so it ends exactly on the display's lower edge at 740.
  kit.Card("FrameBottom", parts.display, TopBand(kDisplayHeight - 8.0f, 8.0f), ui::kTeal, 0);
}

// One item's slot in the grid; its children in the order the header of this file gives.
void BuildSlot(ui::UiKit& kit, Transform& grid, const ShopPanelStyle& style, int id,
               const ShopItem& item, const std::function<void(int)>& onItem, PriceTags::Setup& tags,
               ShopPanelParts& parts) {
  // Fills the grid row by row: with four columns, id 5 lands in row 1, column 1, which is 255
  // across and, at a row height of 262, 292 down. The column count must not be 0.
  const int row = id / style.columns, column = id % style.columns;
  Panel& slotPanel =
      kit.Card(style.itemButtonPrefix + std::to_string(id), &grid,
               RectTransform::At({0.0f, 0.0f},
                                 {column * (kSlotWidth + kGap), row * (style.rowHeight + kGap)},
                                 {kSlotWidth, style.rowHeight}),
               {0, 0, 0, 0}, 0);
  Transform* slot = &slotPanel.transform();
  // Negative insets make it 12 larger than the card on each side. The card is created after it and
  // covers its middle, so a green border remains. Two neighbouring outlines still leave 6 of the
  // gap of 30 free.
  Panel& outline =
      kit.Card("Outline", slot, RectTransform::Stretch(-12, -12, -12, -12), kGreen, 42);
  outline.gameObject().SetActive(false);
  parts.outlines.push_back(RefTo(outline.gameObject()));
  Panel& card = kit.Card("Card", slot, RectTransform::Stretch(), ui::kCard, 32);
  // Leaves 14 above and the name strip below. The outfit shop's kPictureAspect repeats these
  // numbers and has to change with them.
  kit.Picture("Picture", slot,
              RectTransform::At({0.5f, 0.0f}, {0.0f, 14.0f},
                                {kSlotWidth - 30.0f, style.rowHeight - kNameHeight - 14.0f}),
              item.picture);

  // Its colour, the lock and the price's colour say whether the coins reach it (PriceTags).
  Panel& cover = kit.Card("Cover", slot, RectTransform::Stretch(), PriceTags::kLockedCover, 32);
  // The lock, coin and price are children of the cover, so hiding the cover hides them as well.
  parts.covers.push_back(RefTo(cover.gameObject()));
  // Roughly centres the lock in the area above the strip: at a row height of 262 its top is at 49
  // and its middle at 91, in an area 178 high.
  Image& lock = kit.Picture(
      "Lock", &cover.transform(),
      RectTransform::At({0.5f, 0.0f}, {0.0f, (style.rowHeight - kNameHeight) * 0.5f - 40.0f},
                        {76, 84}),
      LockSprite());
  kit.Picture("PriceCoin", &cover.transform(),
              RectTransform::At({0.0f, 1.0f}, {18.0f, -16.0f}, {52, 52}), ui::CoinSprite());
  Text& price = kit.Label("Price", &cover.transform(),
                          RectTransform::At({1.0f, 1.0f}, {-16.0f, -12.0f}, {144, 60}),
                          std::to_string(item.price), 48.0f, ui::kGold, HorizontalAlign::Right);
  // The price is stored as a number too, so that PriceTags can compare it with the coins without
  // reading the text.
  tags.tags.push_back({item.price, RefTo(cover), RefTo(price), RefTo(lock.gameObject())});

  // Created after the cover, so the name is not dimmed by it. It starts empty and shares the foot
  // of the card with the price.
  Text& name = kit.Label("Name", slot, RectTransform::At({0.5f, 1.0f}, {0.0f, -10.0f}, {210, 70}),
                         "", 44.0f, ui::kInk);
  parts.names.push_back(RefTo(name));

  // The button sits on the slot, whose own panel is clear, so the visible card is given as its
  // target graphic.
  auto& button = slotPanel.gameObject().AddComponent<Button>();
  button.setup.targetGraphic = RefTo<Widget>(card);
  // Copies the handler and the id, because both are parameters that may be gone by the time of a
  // click.
  button.onClick.AddListener([onItem, id] { onItem(id); });
}

}  // namespace

ShopPanelParts BuildShopPanel(ui::UiKit& kit, const ShopPanelStyle& style,
                              const std::vector<ShopItem>& items, ShopManager& shop,
                              const Ref<GameManager>& game) {
  // A reference into the manager's own setup, so the assignments at the end reach the manager
  // directly.
  ShopManager::Setup& shelf = shop.Shelf();
  // One handler serves all the cards. It looks up the shop at each click and does nothing if it no
  // longer exists.
  const std::function<void(int)> onItem = [target = RefTo(shop)](int id) {
    if (ShopManager* s = target.get()) s->OnSkinButtonClick(id);
  };
  ShopPanelParts parts;
  GameObject& panel = kit.Screen(style.canvasName);
  parts.canvas = RefTo(panel);
  Transform* in = &panel.transform();
  // An open display leaves the scene showing between the header and the grid.
  kit.Card("Background", in,
           RectTransform::Stretch(0, style.openDisplay ? kHeaderHeight + kDisplayHeight : 0, 0, 0),
           ui::kInk, 0);
  BuildHeader(kit, *in, style, game, parts);
  BuildDisplay(kit, *in, style, parts);

  // Rounds up so that a part-filled last row counts: 11 items in 4 columns give (11 + 3) / 4 = 3
  // rows.
  const int rows = (static_cast<int>(items.size()) + style.columns - 1) / style.columns;
  // Gaps lie only between the columns: four give 4 * 225 + 3 * 30 = 990.
  const float gridWidth = style.columns * kSlotWidth + (style.columns - 1) * kGap;
  Transform* grid =
      &kit.Card("Items", in,
                RectTransform::At({0.5f, 0.0f}, {0.0f, kGridTop},
                                  {gridWidth, rows * style.rowHeight + (rows - 1) * kGap}),
                {0, 0, 0, 0}, 0)
           .transform();
  auto& tags = panel.AddComponent<PriceTags>();
  // Copied now, so the manager must already have its data reference when the panel is built.
  tags.setup.dataManager = shelf.dataManager;
  for (std::size_t id = 0; id < items.size(); ++id)
    BuildSlot(kit, *grid, style, static_cast<int>(id), items[id], onItem, tags.setup, parts);
  // The slots were built in id order, so outline and cover number n belong to item n. The manager
  // gets copies of the lists, so entries added to parts later would not reach it.
  shelf.coinCountText = parts.coinCountText;
  shelf.greenOutlines = parts.outlines;
  shelf.blackBlockers = parts.covers;
  return parts;
}

}  // namespace swish
