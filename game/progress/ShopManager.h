#pragma once
// ShopManager: what the outfit shop (KnifeShopManager) and the ball-skin shop (FruitShopManager)
// do alike. Each item has an id (0, 1, 2, ...), a name, a price, a cover while it is not owned, a
// green outline once tapped and a display object. Tapping an owned item selects it; tapping one
// that is not owned buys it at once when the coins suffice (equal suffices) and selects it. A
// purchase saves the owned list, the coins and the selected item as one store transaction; item
// 0 is granted on the first run, once per store, remembered under the shop's marker key.
//
// The skeleton runs here. Each shop says where the store keeps its lists (StoreKeys), which
// display object and name label belong to an item, and what selecting an owned item does.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "game/progress/IntArrayPrefs.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class DataManager;
class GameManager;
class GameObject;
class Text;

class ShopManager : public Component {
 public:
  struct Setup {
    Ref<DataManager> dataManager;
    Ref<GameManager> gameManager;
    Ref<Text> coinCountText;
    std::vector<Ref<GameObject>> greenOutlines;  // by item id
    std::vector<Ref<GameObject>> blackBlockers;  // by item id: covers what is not owned
    std::vector<std::string> skinNames;
    std::vector<int> skinPrices;  // coins; its length is the number of items on sale
  };

  // Where the store keeps a shop's lists.
  struct StoreKeys {
    const char* firstRunMarker;  // the integer that remembers the grant of item 0
    const char* ownedKey;        // the owned list's key, named when it holds an unknown id
    IntArray (DataManager::*getOwned)() const;
    void (DataManager::*setOwned)(const IntArray& ids);
    int (DataManager::*getSelected)() const;
    void (DataManager::*setSelected)(int id);
  };

  // The setup fields both shops have, in the shop's own setup.
  virtual Setup& Shelf() = 0;

  // Uncovers and names the owned items, shows the coin count and the stored selected item's
  // display object; each time the panel opens.
  void InitShop();
  // The button of item `id`: selects it when owned, buys it when the coins suffice.
  void OnSkinButtonClick(int id);
  void OnBuyButtonClick();

  // Entry `id` of `entries`, or null when `id` is outside them (an id from an older or damaged
  // store).
  template <typename T>
  static const T* Entry(const std::vector<T>& entries, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < entries.size()
               ? &entries[static_cast<std::size_t>(id)]
               : nullptr;
  }

 protected:
  explicit ShopManager(const StoreKeys& keys) : keys_(keys) {}

  // At scene start: loads the owned list, granting item 0 on the first run, and the coins.
  void LoadOwned();
  // Pays for `currentId`, owns it, saves the purchase and uncovers the item; false, with nothing
  // changed, when the coins fall short.
  bool Pay();
  void UpdateCoinText();
  DataManager& Data() { return *Shelf().dataManager; }

  // Hides every object of `objects`, then shows entry `id` (when there is one).
  static void ShowOnly(const std::vector<Ref<GameObject>>& objects, int id);

  int coinCount = 500;
  IntArray boughtSkinIds;
  int currentId = 0;
  int test = 0;  // owned entries that match currentId, counted by each buy request

 private:
  // The owned list and the selected item, written to the shop's keys.
  void SaveOwned();
  void SaveSelected(int id);
  // Shows item `id`'s display object alone.
  virtual void Display(int id) = 0;
  // The label that shows item `id`'s name once it is owned, or null.
  virtual Text* NameLabel(int id) const = 0;
  // A buy request found `id` owned.
  virtual void SelectOwned(int id) = 0;
  // A purchase in the shop panel made `id` the selected item.
  virtual void Bought(int /*id*/) {}

  void BuySkin();
  static IntArray AddIdToIntArray(const IntArray& array, int item);
  void ActivateGreenOutline(int id);
  void HideCover(int id);
  void WriteName(int id);
  // True when `id` is one of the shop's items; otherwise says so once, and the stored list is
  // left as it is.
  bool Sells(int id);

  const StoreKeys& keys_;
  std::set<int> reportedUnknownIds_;
};

}  // namespace swish
