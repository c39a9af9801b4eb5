#include "game/progress/FruitShopManager.h"

namespace swish {

void FruitShopManager::InitShop() {}
int FruitShopManager::CheckAvailableFruit() { return 1000; }
int FruitShopManager::GetFruitPrice(int /*id*/) const { return 0; }
void FruitShopManager::UnlockSkin() {}
void FruitShopManager::OnSkinButtonClick(int /*id*/) {}

}  // namespace swish
