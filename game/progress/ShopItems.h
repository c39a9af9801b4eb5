#pragma once
// What the outfit shop and the ball-skin shop do alike: the owned-id lists, the first-run grant
// of item 0, the one-of-many display objects, and reaching an item's entry by an id that may
// have come from an older or damaged store.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/IntArrayPrefs.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameObject;
class Log;
class SettingsStore;

namespace shop_items {

// A new list one element longer than `array`: its elements followed by `item`.
IntArray AddIdToIntArray(const IntArray& array, int item);

// Reads the shop's first-run marker (1 when absent); on the first run writes 0 under it and
// answers true, so the shop grants its item 0 exactly once per store.
bool TakeFirstRunMarker(SettingsStore& store, std::string_view marker);

// Hides every object of `objects`, then shows entry `id` (when there is one).
void ShowOnly(const std::vector<Ref<GameObject>>& objects, int id);

void SetShown(const Ref<GameObject>& object, bool shown);

// Entry `id` of `entries`, or null when `id` is outside them.
template <typename T>
const T* Entry(const std::vector<T>& entries, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < entries.size()
             ? &entries[static_cast<std::size_t>(id)]
             : nullptr;
}

// Says once per id, in the shop's log, that an id of the store's list `key` is not an item of
// the shop and is skipped; the stored list is left as it is.
class UnknownIds {
 public:
  // True when `id` is one of the `count` items; otherwise reports it (the first time) and
  // answers false.
  bool Check(Log* log, std::string_view key, int id, std::size_t count);

 private:
  std::set<int> reported_;
};

}  // namespace shop_items
}  // namespace swish
