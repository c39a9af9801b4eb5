#include "game/progress/KnifeShopManager.h"

#include <algorithm>
#include <string>

#include "game/audio/CuePlayer.h"
#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr const char* kFirstTimeOpening = "FIRSTTIMEOPENINGKNIFE";
constexpr const char* kSkinIds = "skinids";
}  // namespace

void KnifeShopManager::Start() {
  boughtSkinIds = Data().GetBoughtSkinIds();
  // The marker goes with the item it grants: a kill between them would lose item 0 for good.
  Data().Transaction([&] {
    if (!shop_items::TakeFirstRunMarker(*scene().services().settings, kFirstTimeOpening)) return;
    boughtSkinIds = AddIdToIntArray(boughtSkinIds, 0);
    Data().SetBoughtSkinIdArray(boughtSkinIds);
  });
  coinCount = Data().GetGemCount();
  UpdateCoinText();
  PlayerController::currentSkinId = WearableOutfit(Data().GetCurrentskinId());
  InitShop();
}

void KnifeShopManager::InitShop() {
  for (int id : boughtSkinIds)
    if (unknownIds.Check(scene().services().log, kSkinIds, id, setup.skinPrices.size()))
      ShowOwned(id);
  coinCount = Data().GetGemCount();
  UpdateCoinText();
  ResetKnife();
}

void KnifeShopManager::OnSkinButtonClick(int id) {
  currentId = id;
  ActivateGreenOutline(id);
  ActivateKnife(id);  // the tapped outfit is shown, owned or not, so the player sees it first
  if (std::find(boughtSkinIds.begin(), boughtSkinIds.end(), id) != boughtSkinIds.end())
    Data().SetCurrentSkinId(id);
  OnBuyButtonClick();
}

void KnifeShopManager::OnBuyButtonClick() {
  test = 0;
  if (boughtSkinIds.empty()) {
    BuySkin();
    return;
  }
  for (int owned : boughtSkinIds) {
    if (owned != currentId) continue;
    ++test;
    PlayerController::currentSkinId = currentId;
    if (Log* log = scene().services().log) log->Debug("knife skin id" + std::to_string(currentId));
  }
  if (test == 0) BuySkin();
}

void KnifeShopManager::BuySkin() {
  const int* price = shop_items::Entry(setup.skinPrices, currentId);
  if (price == nullptr || coinCount < *price) return;
  coinCount -= *price;
  PlayCue(*this, Cue::Purchase);
  UpdateCoinText();
  boughtSkinIds = AddIdToIntArray(boughtSkinIds, currentId);
  // One purchase, saved whole: never the item without its price, nor the price without it.
  Data().Transaction([&] {
    Data().SetBoughtSkinIdArray(boughtSkinIds);
    Data().SetGemCount(coinCount);
    Data().SetCurrentSkinId(currentId);
  });
  ShowOwned(currentId);
  PlayerController::currentSkinId = currentId;
}

void KnifeShopManager::ShowOwned(int id) {
  if (const auto* cover = shop_items::Entry(setup.blackBlockers, id))
    shop_items::SetShown(*cover, false);
  const std::string* name = shop_items::Entry(setup.skinNames, id);
  const Ref<Text>* label = shop_items::Entry(setup.skinNameObjects, id);
  if (name != nullptr && label != nullptr)
    if (Text* text = label->get()) text->SetText(*name);
}

void KnifeShopManager::UpdateCoinText() {
  if (Text* text = setup.coinCountText.get()) text->SetText(std::to_string(coinCount));
}

IntArray KnifeShopManager::AddIdToIntArray(const IntArray& array, int item) {
  return shop_items::AddIdToIntArray(array, item);
}

void KnifeShopManager::ActivateGreenOutline(int id) {
  shop_items::ShowOnly(setup.greenOutlines, id);
}

void KnifeShopManager::ActivateKnife(int id) { shop_items::ShowOnly(setup.knifeSkins, id); }

void KnifeShopManager::ResetKnife() { ActivateKnife(WearableOutfit(Data().GetCurrentskinId())); }

int KnifeShopManager::WearableOutfit(int id) const {
  if (shop_items::Entry(setup.skinPrices, id) != nullptr) return id;
  if (!reportedUnknownOutfit) {
    reportedUnknownOutfit = true;
    ReportError(scene().services().log,
                "outfit " + std::to_string(id) + " is not in the shop; wearing outfit 0");
  }
  return 0;
}

namespace {
std::shared_ptr<Material> ByOutfit(const std::vector<std::shared_ptr<Material>>& materials,
                                   int id) {
  const auto* material = shop_items::Entry(materials, id);
  return material != nullptr ? *material : nullptr;
}
}  // namespace

std::shared_ptr<Material> KnifeShopManager::GetClothMaterial(int id) const {
  return ByOutfit(setup.clothMaterials, WearableOutfit(id));
}

std::shared_ptr<Material> KnifeShopManager::GetShoesMaterials(int id) const {
  return ByOutfit(setup.shoesMaterials, WearableOutfit(id));
}

std::shared_ptr<Material> KnifeShopManager::GetBallMaterial(int id) const {
  return ByOutfit(setup.ballMaterials, WearableOutfit(id));
}

}  // namespace swish
