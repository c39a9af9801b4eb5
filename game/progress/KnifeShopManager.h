#pragma once
// KnifeShopManager: the outfit shop, and the catalogue of the figures' materials by outfit id.
// The player's figure and the opponents dress themselves from it.
//
// Tapping an owned outfit wears it; tapping one that is not owned buys it at once when the coins
// suffice (equal suffices) and wears it. The owned list ("skinids"), the worn outfit
// ("currentskinid") and the coins ("Gems") go to the store at once; outfit 0 is granted on the
// first run, remembered under "FIRSTTIMEOPENINGKNIFE".
#include <memory>
#include <string>
#include <vector>

#include "game/progress/IntArrayPrefs.h"
#include "game/progress/ShopItems.h"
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
    Ref<GameManager> gameManager;  // referenced, not used
    Ref<Text> coinCountText;
    std::vector<Ref<GameObject>> greenOutlines;  // by outfit id
    std::vector<Ref<GameObject>> blackBlockers;  // by outfit id: covers what is not owned
    std::vector<Ref<GameObject>> knifeSkins;     // by outfit id: the display figures
    std::vector<std::string> skinNames;
    std::vector<int> skinPrices;  // coins; its length is the number of outfits on sale
    std::vector<Ref<Text>> skinNameObjects;
    std::vector<std::shared_ptr<Material>> clothMaterials;  // by outfit id
    std::vector<std::shared_ptr<Material>> shoesMaterials;  // by outfit id
    std::shared_ptr<Material> bodyMaterial;
    std::shared_ptr<Material> bodyMaterialWhite;
    std::vector<std::shared_ptr<Material>> ballMaterials;  // by outfit id
  };
  Setup setup;

  // Loads the owned list (granting outfit 0 on the first run) and the coins, and puts the worn
  // outfit into PlayerController::currentSkinId.
  void Start() override;

  // Uncovers and names the owned outfits, shows the coin count and the worn outfit's figure;
  // each time the panel opens.
  void InitShop();
  // The button of outfit `id`: wears it when owned, buys it when the coins suffice.
  void OnSkinButtonClick(int id);
  void OnBuyButtonClick();
  // Shows the display figure of the stored worn outfit.
  void ResetKnife();

  // The catalogue. An id the catalogue lacks (a damaged store) answers outfit 0's material.
  std::shared_ptr<Material> GetBodyMaterial() const { return setup.bodyMaterial; }
  std::shared_ptr<Material> GetBodyMaterialWhite() const { return setup.bodyMaterialWhite; }
  std::shared_ptr<Material> GetClothMaterial(int id) const;
  std::shared_ptr<Material> GetShoesMaterials(int id) const;
  std::shared_ptr<Material> GetBallMaterial(int id) const;

 private:
  void BuySkin();
  void UpdateCoinText();
  static IntArray AddIdToIntArray(const IntArray& array, int item);
  void ActivateGreenOutline(int id);
  void ActivateKnife(int id);
  // Shows outfit `id` as owned: no cover, its name in its label.
  void ShowOwned(int id);
  // `id` when it is an outfit of the shop; otherwise outfit 0, said once.
  int WearableOutfit(int id) const;
  DataManager& Data() const { return *setup.dataManager; }

  int coinCount = 500;
  IntArray boughtSkinIds;
  int currentId = 0;
  int test = 0;
  shop_items::UnknownIds unknownIds;
  mutable bool reportedUnknownOutfit = false;
};

}  // namespace swish
