#pragma once
// KnifeShopManager: the outfit shop, and the catalogue of the figures' materials by outfit id.
// The player's figure and the opponents dress themselves from it.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class DataManager;
class GameManager;
class GameObject;
class Text;

class KnifeShopManager : public Component {
 public:
  struct Setup {
    Ref<DataManager> dataManager;
    Ref<GameManager> gameManager;
    Ref<Text> coinCountText;
    std::vector<Ref<GameObject>> greenOutlines;  // by outfit id
    std::vector<Ref<GameObject>> blackBlockers;  // by outfit id: covers what is not owned
    std::vector<Ref<GameObject>> knifeSkins;     // by outfit id: the display figures
    std::vector<std::string> skinNames;
    std::vector<int> skinPrices;
    std::vector<Ref<Text>> skinNameObjects;
    std::vector<std::shared_ptr<Material>> clothMaterials;  // by outfit id
    std::vector<std::shared_ptr<Material>> shoesMaterials;  // by outfit id
    std::shared_ptr<Material> bodyMaterial;
    std::shared_ptr<Material> bodyMaterialWhite;
    std::vector<std::shared_ptr<Material>> ballMaterials;  // by outfit id
  };
  Setup setup;

  // Uncovers and names the owned outfits and shows the coin count; each time the panel opens.
  void InitShop();
  // The button of outfit `id`: wears it when owned, buys it when the coins suffice.
  void OnSkinButtonClick(int id);

  // The catalogue.
  std::shared_ptr<Material> GetBodyMaterial() const { return setup.bodyMaterial; }
  std::shared_ptr<Material> GetBodyMaterialWhite() const { return setup.bodyMaterialWhite; }
  std::shared_ptr<Material> GetClothMaterial(int id) const;
  std::shared_ptr<Material> GetShoesMaterials(int id) const;
  std::shared_ptr<Material> GetBallMaterial(int id) const;
};

}  // namespace swish
