#pragma once
// KnifeShopManager: the outfit shop, and the catalogue of the figures' materials by outfit id.
// The player's figure and the opponents dress themselves from it.
//
// The shop runs as ShopManager says, with outfits for items: the owned list ("skinids"), the
// worn outfit ("currentskinid") and the coins ("Gems") are saved with each purchase; outfit 0 is
// granted on the first run, remembered under "FIRSTTIMEOPENINGKNIFE". The outfit worn in play,
// PlayerController::currentSkinId, follows a tap on an owned outfit and every purchase.
#include <memory>
#include <string>
#include <vector>

#include "game/progress/ShopManager.h"
#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameObject;
class Text;

class KnifeShopManager : public ShopManager {
 public:
  // gameManager is referenced, not used.
  struct Setup : ShopManager::Setup {
    std::vector<Ref<GameObject>> knifeSkins;  // by outfit id: the display figures
    std::vector<Ref<Text>> skinNameObjects;
    std::vector<std::shared_ptr<Material>> clothMaterials;  // by outfit id
    std::vector<std::shared_ptr<Material>> shoesMaterials;  // by outfit id
    std::shared_ptr<Material> bodyMaterial;
    std::shared_ptr<Material> bodyMaterialWhite;
    std::vector<std::shared_ptr<Material>> ballMaterials;  // by outfit id
  };
  Setup setup;

  KnifeShopManager();

  // Loads the owned list (granting outfit 0 on the first run) and the coins, and puts the worn
  // outfit into PlayerController::currentSkinId.
  void Start() override;
  ShopManager::Setup& Shelf() override { return setup; }
  // Shows the display figure of the stored worn outfit.
  void ResetKnife();

  // The catalogue. An id the catalogue lacks (a damaged store) answers outfit 0's material.
  std::shared_ptr<Material> GetBodyMaterial() const { return setup.bodyMaterial; }
  std::shared_ptr<Material> GetBodyMaterialWhite() const { return setup.bodyMaterialWhite; }
  std::shared_ptr<Material> GetClothMaterial(int id) const;
  std::shared_ptr<Material> GetShoesMaterials(int id) const;
  std::shared_ptr<Material> GetBallMaterial(int id) const;

 private:
  void Display(int id) override { ActivateKnife(WearableOutfit(id)); }
  Text* NameLabel(int id) const override;
  // Wears the tapped outfit.
  void SelectOwned(int id) override;
  void Bought(int id) override;

  void ActivateKnife(int id);
  // `id` when it is an outfit of the shop; otherwise outfit 0, said once.
  int WearableOutfit(int id) const;

  mutable bool reportedUnknownOutfit = false;
};

}  // namespace swish
