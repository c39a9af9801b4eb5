#include "content/scene/SceneParts.h"
#include "content/shop/ShopCatalogue.h"
#include "game/progress/FruitShopManager.h"
#include "platform/scene/Scene.h"

namespace swish {

Ref<FruitShopManager> BuildFruitShop(Scene& scene, const Ref<DataManager>& data) {
  GameObject& holder = scene.CreateGameObject("FruitShopManager");
  auto& shop = holder.AddComponent<FruitShopManager>();
  FruitShopManager::Setup& setup = shop.setup;
  setup.dataManager = data;
  for (const BallSkin& skin : MakeBallSkins()) {
    setup.skinNames.push_back(skin.name);
    setup.skinPrices.push_back(skin.price);
  }
  return RefTo(shop);
}

}  // namespace swish
