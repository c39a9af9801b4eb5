#pragma once
// FruitShopManager: the ball-skin shop, and the offer of an affordable skin after a passed level.
#include "platform/scene/Component.h"

namespace swish {

class FruitShopManager : public Component {
 public:
  // Uncovers and names the owned skins and shows the coin count; each time the panel opens.
  void InitShop();
  // The first skin, in id order, that is not owned and costs less than the coins; 1000 for none.
  int CheckAvailableFruit();
  int GetFruitPrice(int id) const;
  // The level-passed offer's unlock control: buys the offered skin and goes to the menu.
  void UnlockSkin();
  // The button of skin `id`: selects it when owned, buys it when the coins suffice.
  void OnSkinButtonClick(int id);
};

}  // namespace swish
