/*
 * Repaints the shop's price tags when the coin count differs from the one last shown. Update
 * compares the two and calls Show, which sets the tags and records the count.
 */
#include "content/shop/PriceTags.h"

#include "game/progress/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr Color32 kReachablePrice{255, 214, 70, 255};
constexpr Color32 kLockedPrice{200, 204, 220, 255};
}  // namespace

// Makes the next Update repaint even if the coins are unchanged since the panel was last up.
void PriceTags::OnEnable() { shown_ = false; }

void PriceTags::Update() {
  if (DataManager* data = setup.dataManager.get()) {
    const int coins = data->GetGemCount();
    if (!shown_ || coins != shownCoins_) Show(coins);
  }
}

void PriceTags::Show(int coins) {
  for (const Tag& tag : setup.tags) {
    const bool reachable = coins >= tag.price;
    if (Panel* cover = tag.cover.get()) cover->SetColor(reachable ? kReachableCover : kLockedCover);
    if (Text* price = tag.priceText.get())
      price->SetColor(reachable ? kReachablePrice : kLockedPrice);
    if (GameObject* lock = tag.lock.get()) lock->SetActive(!reachable);
  }
  shownCoins_ = coins;
  shown_ = true;
}

}  // namespace swish
