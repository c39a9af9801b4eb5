#pragma once
// FruitShopManager: the ball-skin shop, and the offer of an affordable skin after a passed level.
//
// Eleven skins, ids 0 to 10; the shop panel runs as ShopManager says, with skins for items. After
// a passed level the offer names the first skin in id order that is not owned and costs strictly
// less than the coins held, and its unlock buys it and returns to the menu. The owned list
// ("fruitids"), the selected skin ("currentfruitid") and the coins ("Gems") are saved with each
// purchase; skin 0 is granted on the first run, remembered under "FIRSTTIMEOPENINGFRUIT".
#include <vector>

#include "game/progress/ShopManager.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameObject;
class Text;

class FruitShopManager : public ShopManager {
 public:
  // What CheckAvailableFruit answers when no skin can be offered.
  static constexpr int kNoSkin = 1000;
  // The unlock track walks ids 0 to kSkinCount - 1.
  static constexpr int kSkinCount = 11;

  // gameManager is the way back to the menu after an unlock. The slot of a skin in the shop, the
  // parent of its cover (blackBlockers), carries the skin's name label as its fifth child
  // (child index 4).
  struct Setup : ShopManager::Setup {
    std::vector<Ref<GameObject>> SkinImages;  // by skin id: the display pictures
  };
  Setup setup;

  FruitShopManager();

  // Loads the owned list (granting skin 0 on the first run) and the coins, and readies the offer.
  void Start() override;
  ShopManager::Setup& Shelf() override { return setup; }

  // The first skin, in id order, that is not owned and costs less than the coins; kNoSkin for
  // none. It is remembered as the skin that UnlockSkin buys.
  int CheckAvailableFruit();
  // The price of skin `id`; a skin the shop lacks costs more than any coin count.
  int GetFruitPrice(int id) const;
  // The level-passed offer's unlock control: buys the offered skin and goes to the menu.
  void UnlockSkin();
  // Shows the picture of skin `id` alone.
  void ActivateSkinSprite(int id);

 private:
  void Display(int id) override { ActivateSkinSprite(id); }
  // Child 4 of the slot that holds the skin's cover.
  Text* NameLabel(int id) const override;
  // Stores the tapped skin as the selected one.
  void SelectOwned(int id) override;
};

}  // namespace swish
