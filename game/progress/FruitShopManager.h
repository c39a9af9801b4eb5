#pragma once
// FruitShopManager: the ball-skin shop, and the offer of an affordable skin after a passed level.
//
// Eleven skins, ids 0 to 10. Tapping an owned skin selects it; tapping one that is not owned buys
// it at once when the coins suffice (equal suffices) and selects it. After a passed level the
// offer names the first skin in id order that is not owned and costs strictly less than the
// coins held, and its unlock buys it and returns to the menu. The owned list ("fruitids"), the
// selected skin ("currentfruitid") and the coins ("Gems") go to the store at once; skin 0 is
// granted on the first run, remembered under "FIRSTTIMEOPENINGFRUIT".
#include <string>
#include <vector>

#include "game/progress/IntArrayPrefs.h"
#include "game/progress/ShopItems.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class DataManager;
class GameManager;
class GameObject;
class Text;

class FruitShopManager : public Component {
 public:
  // What CheckAvailableFruit answers when no skin can be offered.
  static constexpr int kNoSkin = 1000;
  // The unlock track walks ids 0 to kSkinCount - 1.
  static constexpr int kSkinCount = 11;

  struct Setup {
    Ref<DataManager> dataManager;
    Ref<GameManager> gameManager;  // the way back to the menu after an unlock
    Ref<Text> coinCountText;
    std::vector<Ref<GameObject>> greenOutlines;  // by skin id
    // By skin id: the cover over a skin that is not owned. Its parent, the skin's slot in the
    // shop, carries the skin's name label as its fifth child (child index 4).
    std::vector<Ref<GameObject>> blackBlockers;
    std::vector<Ref<GameObject>> SkinImages;  // by skin id: the display pictures
    std::vector<std::string> skinNames;
    std::vector<int> skinPrices;  // coins
  };
  Setup setup;

  // Loads the owned list (granting skin 0 on the first run) and the coins, and readies the offer.
  void Start() override;

  // Uncovers and names the owned skins, shows the coin count and the selected skin's picture;
  // each time the panel opens.
  void InitShop();
  // The first skin, in id order, that is not owned and costs less than the coins; kNoSkin for
  // none. It is remembered as the skin that UnlockSkin buys.
  int CheckAvailableFruit();
  // The price of skin `id`; a skin the shop lacks costs more than any coin count.
  int GetFruitPrice(int id) const;
  // The level-passed offer's unlock control: buys the offered skin and goes to the menu.
  void UnlockSkin();
  // The button of skin `id`: selects it when owned, buys it when the coins suffice.
  void OnSkinButtonClick(int id);
  void OnBuyButtonClick();
  // Shows the picture of skin `id` alone.
  void ActivateSkinSprite(int id);

 private:
  void BuySkin();
  void UpdateCoinText();
  static IntArray AddIdToIntArray(const IntArray& array, int item);
  void ActivateGreenOutline(int id);
  // Pays for `currentId`, owns it, uncovers it and selects it; false when the coins fall short.
  bool Pay();
  // Writes skin `id`'s name into the name label of its slot.
  void WriteName(int id);
  void HideCover(int id);
  DataManager& Data() const { return *setup.dataManager; }

  int coinCount = 500;
  IntArray boughtSkinIds;
  int currentId = 0;
  int test = 0;
  shop_items::UnknownIds unknownIds;
};

}  // namespace swish
