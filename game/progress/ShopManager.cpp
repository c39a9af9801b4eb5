/*
 * Carries a shop from loading to purchase, reaching each shop's saved data through the member
 * pointers in keys_. LoadOwned fills boughtSkinIds and coinCount, InitShop draws them, and a tap
 * sets currentId and then either selects the item or pays for it. Those three fields are working
 * copies: Pay decides on them and writes the results back, so they must be current before it is
 * called.
 */
#include "game/progress/ShopManager.h"

#include <algorithm>

#include "game/audio/CuePlayer.h"
#include "game/progress/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

void ShopManager::LoadOwned() {
  boughtSkinIds = (Data().*keys_.getOwned)();
  // The marker goes with the item it grants: a kill between them would lose item 0 for good.
  Data().Transaction([&] {
    SettingsStore& store = *scene().services().settings;
    // An absent marker reads as 1 and leads to the grant; any other value ends the step with
    // nothing written.
    if (store.GetInt(keys_.firstRunMarker, 1) != 1) return;
    store.SetInt(keys_.firstRunMarker, 0);
    boughtSkinIds = AddIdToIntArray(boughtSkinIds, 0);
    SaveOwned();
  });
  coinCount = Data().GetGemCount();
  UpdateCoinText();
}

void ShopManager::InitShop() {
  for (int id : boughtSkinIds) {
    // A skipped id stays in boughtSkinIds, so the next purchase saves it again along with the new
    // item.
    if (!Sells(id)) continue;
    HideCover(id);
    WriteName(id);
  }
  // Coins can change while the panel is closed, so the count is read again; the owned list is not.
  coinCount = Data().GetGemCount();
  UpdateCoinText();
  Display((Data().*keys_.getSelected)());
}

void ShopManager::OnSkinButtonClick(int id) {
  // Set before anything else, because OnBuyButtonClick and Pay take the item from currentId, not
  // from a parameter.
  currentId = id;
  ActivateGreenOutline(id);
  Display(id);  // the tapped item is shown, owned or not, so the player sees it first
  if (std::find(boughtSkinIds.begin(), boughtSkinIds.end(), id) != boughtSkinIds.end())
    (Data().*keys_.setSelected)(id);
  OnBuyButtonClick();
}

void ShopManager::OnBuyButtonClick() {
  test = 0;
  // A list holding the id twice selects it twice, with the same result, and still blocks the
  // purchase.
  for (int owned : boughtSkinIds) {
    if (owned != currentId) continue;
    ++test;
    SelectOwned(currentId);
  }
  // Buying waits until the loop is done because Pay replaces the list being walked.
  if (test == 0) BuySkin();
}

void ShopManager::BuySkin() {
  if (!Pay()) return;
  WriteName(currentId);
  Bought(currentId);
}

// Ownership is not checked here, so callers must rule out an owned item or it is charged and
// listed again. An id without a price is refused like a short balance. With 100 coins, a price of
// 100 passes and leaves 0.
bool ShopManager::Pay() {
  const int* price = Entry(Shelf().skinPrices, currentId);
  if (price == nullptr || coinCount < *price) return false;
  coinCount -= *price;
  PlayCue(*this, Cue::Purchase);
  UpdateCoinText();
  boughtSkinIds = AddIdToIntArray(boughtSkinIds, currentId);
  // One purchase, saved whole: never the item without its price, nor the price without it.
  Data().Transaction([&] {
    SaveOwned();
    Data().SetGemCount(coinCount);
    SaveSelected(currentId);
  });
  HideCover(currentId);
  return true;
}

// Called from inside the transactions' lambdas: GCC's sanitizer build misreads a member-pointer
// call written directly in a lambda as reading an uninitialised temporary.
void ShopManager::SaveOwned() { (Data().*keys_.setOwned)(boughtSkinIds); }

void ShopManager::SaveSelected(int id) { (Data().*keys_.setSelected)(id); }

void ShopManager::UpdateCoinText() {
  if (Text* text = Shelf().coinCountText.get()) text->SetText(std::to_string(coinCount));
}

// The result is a separate list, which is why callers can assign it back to the list they passed
// in.
IntArray ShopManager::AddIdToIntArray(const IntArray& array, int item) {
  IntArray longer(array.size() + 1);
  std::copy(array.begin(), array.end(), longer.begin());
  longer.back() = item;
  return longer;
}

void ShopManager::ActivateGreenOutline(int id) { ShowOnly(Shelf().greenOutlines, id); }

void ShopManager::ShowOnly(const std::vector<Ref<GameObject>>& objects, int id) {
  for (const Ref<GameObject>& object : objects) SetShown(object, false);
  if (const Ref<GameObject>* chosen = Entry(objects, id)) SetShown(*chosen, true);
}

void ShopManager::HideCover(int id) {
  if (const Ref<GameObject>* cover = Entry(Shelf().blackBlockers, id)) SetShown(*cover, false);
}

void ShopManager::WriteName(int id) {
  const std::string* name = Entry(Shelf().skinNames, id);
  Text* label = NameLabel(id);
  // Names and labels may be fewer than the prices; an item lacking either is simply left unnamed.
  if (name != nullptr && label != nullptr) label->SetText(*name);
}

bool ShopManager::Sells(int id) {
  if (Entry(Shelf().skinPrices, id) != nullptr) return true;
  if (reportedUnknownIds_.insert(id).second)
    ReportError(scene().services().log, std::string(keys_.ownedKey) + " holds " +
                                            std::to_string(id) +
                                            ", which the shop does not sell; skipped");
  return false;
}

}  // namespace swish
