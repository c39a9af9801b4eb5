/*
 * Runs the ball-skin shop on the shared skeleton and, apart from the panel, the offer of one
 * affordable skin. CheckAvailableFruit leaves its pick in currentId, the same field a tap in the
 * panel sets, and UnlockSkin buys whatever skin stands there through Pay, so the check has to come
 * first.
 */
#include "game/progress/FruitShopManager.h"

#include <algorithm>
#include <limits>

#include "game/flow/GameManager.h"
#include "game/progress/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
// ShopManager keeps a reference to these keys, not a copy, so they must outlive the shop.
constexpr ShopManager::StoreKeys kBallSkinKeys{"FIRSTTIMEOPENINGFRUIT",
                                               "fruitids",
                                               &DataManager::GetBoughtFruitSkinIds,
                                               &DataManager::SetBoughtFruitSkinIdArray,
                                               &DataManager::GetCurrentFruitskinId,
                                               &DataManager::SetCurrentFruitSkinId};
constexpr int kNameLabelChild = 4;  // of a skin's slot
}  // namespace

FruitShopManager::FruitShopManager() : ShopManager(kBallSkinKeys) {}

void FruitShopManager::Start() {
  LoadOwned();
  InitShop();
  CheckAvailableFruit();
}

int FruitShopManager::CheckAvailableFruit() {
  const int coins = Data().GetGemCount();
  boughtSkinIds = Data().GetBoughtFruitSkinIds();
  // With 100 coins, skin 0 owned, skin 1 at 100 and skin 2 at 80, skin 1 fails 100 < 100 and skin
  // 2 is offered.
  for (int id = 0; id < kSkinCount; ++id) {
    if (std::find(boughtSkinIds.begin(), boughtSkinIds.end(), id) != boughtSkinIds.end()) continue;
    if (GetFruitPrice(id) < coins) {
      currentId = id;
      return id;
    }
  }
  return kNoSkin;
}

int FruitShopManager::GetFruitPrice(int id) const {
  const int* price = Entry(setup.skinPrices, id);
  // No coin count exceeds the int maximum, so a skin without a price entry is passed over.
  return price != nullptr ? *price : std::numeric_limits<int>::max();
}

void FruitShopManager::UnlockSkin() {
  // Pay checks the cached coinCount, which may be older than the stored balance.
  coinCount = Data().GetGemCount();
  if (!Pay()) return;
  // The name label is written when the shop panel next opens.
  if (GameManager* game = setup.gameManager.get()) game->GoToMenuUI();
}

void FruitShopManager::SelectOwned(int id) { Data().SetCurrentFruitSkinId(id); }

Text* FruitShopManager::NameLabel(int id) const {
  const Ref<GameObject>* cover = Entry(setup.blackBlockers, id);
  if (cover == nullptr || !*cover) return nullptr;
  Transform* slot = (*cover)->transform().Parent();
  if (slot == nullptr || slot->ChildCount() <= kNameLabelChild) return nullptr;
  return slot->GetChild(kNameLabelChild).gameObject().GetComponent<Text>();
}

void FruitShopManager::ActivateSkinSprite(int id) { ShowOnly(setup.SkinImages, id); }

}  // namespace swish
