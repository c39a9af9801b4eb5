#include "game/progress/KnifeShopManager.h"

namespace swish {

void KnifeShopManager::InitShop() {}
void KnifeShopManager::OnSkinButtonClick(int /*id*/) {}

std::shared_ptr<Material> KnifeShopManager::GetClothMaterial(int id) const {
  return setup.clothMaterials.at(static_cast<std::size_t>(id));
}

std::shared_ptr<Material> KnifeShopManager::GetShoesMaterials(int id) const {
  return setup.shoesMaterials.at(static_cast<std::size_t>(id));
}

std::shared_ptr<Material> KnifeShopManager::GetBallMaterial(int id) const {
  return setup.ballMaterials.at(static_cast<std::size_t>(id));
}

}  // namespace swish
