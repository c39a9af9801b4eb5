/*
 * Runs the outfit shop and hands out materials by outfit id. Two records of the worn outfit are
 * kept: the stored id, written by the base class, and the static PlayerController::currentSkinId,
 * set here at start, on selection and after a purchase. Ids from outside pass through
 * WearableOutfit before a figure or material is looked up.
 */
#include "game/progress/KnifeShopManager.h"

#include <string>

#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr ShopManager::StoreKeys kOutfitKeys{
    "FIRSTTIMEOPENINGKNIFE",        "skinids",
    &DataManager::GetBoughtSkinIds, &DataManager::SetBoughtSkinIdArray,
    &DataManager::GetCurrentskinId, &DataManager::SetCurrentSkinId};
}  // namespace

KnifeShopManager::KnifeShopManager() : ShopManager(kOutfitKeys) {}

void KnifeShopManager::Start() {
  LoadOwned();
  // Only the id used in play is corrected; the stored one stays as it is.
  PlayerController::currentSkinId = WearableOutfit(Data().GetCurrentskinId());
  InitShop();
}

// Nothing is saved here: OnSkinButtonClick has already stored an owned id before this runs.
void KnifeShopManager::SelectOwned(int id) {
  PlayerController::currentSkinId = id;
  if (Log* log = scene().services().log) log->Debug("knife skin id" + std::to_string(id));
}

void KnifeShopManager::Bought(int id) { PlayerController::currentSkinId = id; }

Text* KnifeShopManager::NameLabel(int id) const {
  const Ref<Text>* label = Entry(setup.skinNameObjects, id);
  return label != nullptr ? label->get() : nullptr;
}

void KnifeShopManager::ActivateKnife(int id) { ShowOnly(setup.knifeSkins, id); }

void KnifeShopManager::ResetKnife() { Display(Data().GetCurrentskinId()); }

// The price list decides which outfits exist: with three prices, ids 0 to 2 pass and 7 becomes 0.
// The flag is shared by all ids, so a second unknown id goes unlogged.
int KnifeShopManager::WearableOutfit(int id) const {
  if (Entry(setup.skinPrices, id) != nullptr) return id;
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
  const auto* material = ShopManager::Entry(materials, id);
  // A material list shorter than the price list gives null here, not outfit 0's material.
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
