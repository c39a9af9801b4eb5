#include "game/progress/FruitShopManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/audio/CuePlayer.h"
#include "game/flow/GameManager.h"
#include "game/progress/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr const char* kFirstTimeOpening = "FIRSTTIMEOPENINGFRUIT";
constexpr const char* kFruitIds = "fruitids";
constexpr int kNameLabelChild = 4;  // of a skin's slot
}  // namespace

void FruitShopManager::Start() {
  boughtSkinIds = Data().GetBoughtFruitSkinIds();
  // The marker goes with the item it grants: a kill between them would lose item 0 for good.
  Data().Transaction([&] {
    if (!shop_items::TakeFirstRunMarker(*scene().services().settings, kFirstTimeOpening)) return;
    boughtSkinIds = AddIdToIntArray(boughtSkinIds, 0);
    Data().SetBoughtFruitSkinIdArray(boughtSkinIds);
  });
  coinCount = Data().GetGemCount();
  UpdateCoinText();
  InitShop();
  CheckAvailableFruit();
}

void FruitShopManager::InitShop() {
  for (int id : boughtSkinIds) {
    if (!unknownIds.Check(scene().services().log, kFruitIds, id, setup.skinPrices.size())) continue;
    HideCover(id);
    WriteName(id);
  }
  coinCount = Data().GetGemCount();
  UpdateCoinText();
  ActivateSkinSprite(Data().GetCurrentFruitskinId());
}

int FruitShopManager::CheckAvailableFruit() {
  const int coins = Data().GetGemCount();
  boughtSkinIds = Data().GetBoughtFruitSkinIds();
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
  const int* price = shop_items::Entry(setup.skinPrices, id);
  return price != nullptr ? *price : std::numeric_limits<int>::max();
}

void FruitShopManager::UnlockSkin() {
  coinCount = Data().GetGemCount();
  if (!Pay()) return;
  // The name label is written when the shop panel next opens.
  if (GameManager* game = setup.gameManager.get()) game->GoToMenuUI();
}

void FruitShopManager::OnSkinButtonClick(int id) {
  currentId = id;
  ActivateGreenOutline(id);
  ActivateSkinSprite(id);  // the tapped skin is shown, owned or not, so the player sees it first
  if (std::find(boughtSkinIds.begin(), boughtSkinIds.end(), id) != boughtSkinIds.end())
    Data().SetCurrentFruitSkinId(id);
  OnBuyButtonClick();
}

void FruitShopManager::OnBuyButtonClick() {
  test = 0;
  for (int owned : boughtSkinIds) {
    if (owned != currentId) continue;
    ++test;
    Data().SetCurrentFruitSkinId(currentId);
  }
  if (test > 0) return;
  BuySkin();
}

void FruitShopManager::BuySkin() {
  if (Pay()) WriteName(currentId);
}

bool FruitShopManager::Pay() {
  const int* price = shop_items::Entry(setup.skinPrices, currentId);
  if (price == nullptr || coinCount < *price) return false;
  coinCount -= *price;
  PlayCue(*this, Cue::Purchase);
  UpdateCoinText();
  boughtSkinIds = AddIdToIntArray(boughtSkinIds, currentId);
  // One purchase, saved whole: never the skin without its price, nor the price without it.
  Data().Transaction([&] {
    Data().SetBoughtFruitSkinIdArray(boughtSkinIds);
    Data().SetGemCount(coinCount);
    Data().SetCurrentFruitSkinId(currentId);
  });
  HideCover(currentId);
  return true;
}

void FruitShopManager::HideCover(int id) {
  if (const auto* cover = shop_items::Entry(setup.blackBlockers, id))
    shop_items::SetShown(*cover, false);
}

void FruitShopManager::WriteName(int id) {
  const auto* cover = shop_items::Entry(setup.blackBlockers, id);
  const std::string* name = shop_items::Entry(setup.skinNames, id);
  if (cover == nullptr || name == nullptr || !*cover) return;
  Transform* slot = (*cover)->transform().Parent();
  if (slot == nullptr || slot->ChildCount() <= kNameLabelChild) return;
  if (Text* label = slot->GetChild(kNameLabelChild).gameObject().GetComponent<Text>())
    label->SetText(*name);
}

void FruitShopManager::UpdateCoinText() {
  if (Text* text = setup.coinCountText.get()) text->SetText(std::to_string(coinCount));
}

IntArray FruitShopManager::AddIdToIntArray(const IntArray& array, int item) {
  return shop_items::AddIdToIntArray(array, item);
}

void FruitShopManager::ActivateGreenOutline(int id) {
  shop_items::ShowOnly(setup.greenOutlines, id);
}

void FruitShopManager::ActivateSkinSprite(int id) { shop_items::ShowOnly(setup.SkinImages, id); }

}  // namespace swish
