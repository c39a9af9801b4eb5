/*
 * Free functions for shops: growing an owned list, taking the first-run marker, showing one object
 * of many and screening stored ids. They keep no state except UnknownIds, which remembers what it
 * has reported.
 */
#include "game/progress/ShopItems.h"

#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"

namespace swish::shop_items {

IntArray AddIdToIntArray(const IntArray& array, int item) {
  IntArray longer(array.size() + 1);
  std::copy(array.begin(), array.end(), longer.begin());
  longer.back() = item;
  return longer;
}

// The marker is cleared before the caller grants anything, so a caller that must not lose the item
// has to save both as one change.
bool TakeFirstRunMarker(SettingsStore& store, std::string_view marker) {
  if (store.GetInt(marker, 1) != 1) return false;
  store.SetInt(marker, 0);
  return true;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}

void ShowOnly(const std::vector<Ref<GameObject>>& objects, int id) {
  for (const Ref<GameObject>& object : objects) SetShown(object, false);
  if (const Ref<GameObject>* chosen = Entry(objects, id)) SetShown(*chosen, true);
}

bool UnknownIds::Check(Log* log, std::string_view key, int id, std::size_t count) {
  if (id >= 0 && static_cast<std::size_t>(id) < count) return true;
  // Only the id is remembered, not the key, so an instance shared by two lists would report an id
  // they have in common once.
  if (reported_.insert(id).second)
    ReportError(log, std::string(key) + " holds " + std::to_string(id) +
                         ", which the shop does not sell; skipped");
  return false;
}

}  // namespace swish::shop_items
