#include "content/scene/SceneParts.h"
#include "content/shop/ShopCatalogue.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/scene/Scene.h"

namespace swish {

Ref<KnifeShopManager> BuildKnifeShop(Scene& scene, const Ref<DataManager>& data) {
  GameObject& holder = scene.CreateGameObject("KnifeShopManager");
  auto& shop = holder.AddComponent<KnifeShopManager>();
  KnifeShopManager::Setup& setup = shop.setup;
  setup.dataManager = data;
  for (Outfit& outfit : MakeOutfits()) {
    setup.skinNames.push_back(outfit.name);
    setup.skinPrices.push_back(outfit.price);
    setup.clothMaterials.push_back(std::move(outfit.cloth));
    setup.shoesMaterials.push_back(std::move(outfit.shoes));
    setup.ballMaterials.push_back(std::move(outfit.ball));
  }
  setup.bodyMaterial = MakeBodyMaterial();
  setup.bodyMaterialWhite = MakeBodyMaterialWhite();
  return RefTo(shop);
}

}  // namespace swish
