/*
 * Sets up the outfit shop. BuildKnifeShop moves the catalogue's outfits into the manager's setup
 * as parallel lists indexed by outfit id. BuildKnifeShopPanel then reads those lists to draw the
 * card pictures and to build the 3D figures shown on a turntable behind the panel's open display.
 * It must run second, since it uses the materials and the body material that the first step
 * stores.
 */
#include "content/figure/FigureModel.h"
#include "content/scene/SceneParts.h"
#include "content/shop/OutfitPicture.h"
#include "content/shop/ShopCatalogue.h"
#include "content/shop/ShopPanel.h"
#include "content/shop/ShopPanels.h"
#include "content/shop/ShopStage.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
constexpr float kRowHeight = 400.0f;  // a standing figure wants a tall card
// The card picture's width over its height: ShopPanel.cpp takes 30 off its 225 slot width, and 84
// + 14 off the row height. Here that is 195 / 302, about 0.65. Change those sizes there and this
// must follow, or round parts turn oval.
constexpr float kPictureAspect = 195.0f / (kRowHeight - 98.0f);
constexpr Color32 kStageColor{64, 104, 182, 255};
// The display figures are small and close to the camera, so that nothing of the track comes
// between them and it.
constexpr float kFigureScale = 0.3f;
}  // namespace

Ref<KnifeShopManager> BuildKnifeShop(Scene& scene, const Ref<DataManager>& data) {
  auto& shop = AddShop<KnifeShopManager>(scene, "KnifeShopManager", data);
  KnifeShopManager::Setup& setup = shop.setup;
  // The loop variable is not const, so the material pointers can be moved out of the temporary
  // list. One push to each list per outfit keeps them equally long.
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

void BuildKnifeShopPanel(ui::UiKit& kit, GameManager& game, KnifeShopManager& shop) {
  Scene& scene = kit.scene();
  KnifeShopManager::Setup& s = shop.setup;
  std::vector<ShopItem> items;
  for (std::size_t id = 0; id < s.skinNames.size(); ++id) {
    // Put together again from the stored lists, because another MakeOutfits call would create new
    // materials apart from the ones the manager holds.
    const Outfit outfit{s.skinNames[id], s.skinPrices[id], s.clothMaterials[id],
                        s.shoesMaterials[id], s.ballMaterials[id]};
    items.push_back(
        {outfit.name, outfit.price, OutfitPicture(outfit, s.bodyMaterial->color, kPictureAspect)});
  }
  const ShopPanelStyle style{
      "KnifeShopCanvas", "OUTFITS", "KnifeShopBackButton", "KnifeSkinButton", 4, kRowHeight, true};
  const ShopPanelParts parts = BuildShopPanel(kit, style, items, shop, RefTo(game));
  s.skinNameObjects = parts.names;

  // The display figures stand on a stage kept in the panel's open display.
  GameObject& stageObject = scene.CreateGameObject("KnifeShopStage", &parts.canvas->transform());
  auto& stage = stageObject.AddComponent<ShopStage>();
  stage.setup.window = parts.displayWindow;
  // Uses the same scale as the figures below, so the height given to the stage stays that of the
  // figures standing on it.
  stage.setup.figureHeight = FigureBodyBox().size.y * kFigureScale;
  stage.setup.backdropDistance = 0.5f;
  GameObject& backdrop = scene.CreateGameObject("Backdrop", &stageObject.transform());
  auto& wall = backdrop.AddComponent<MeshRenderer>();
  wall.setup.mesh = std::make_shared<const Mesh>(MakeBox(Vec3(1.0f, 1.0f, 0.02f)));
  auto wallMaterial = MakeMaterial("ShopStage", kStageColor);
  // Unlit, so the wall keeps its flat colour whatever the scene's lights do.
  wallMaterial->unlit = true;
  wall.SetSharedMaterial(std::move(wallMaterial));
  stage.setup.backdrop = RefTo(backdrop);
  GameObject& turntable = scene.CreateGameObject("Turntable", &stageObject.transform());
  stage.setup.turntable = RefTo(turntable);
  for (std::size_t id = 0; id < s.skinNames.size(); ++id) {
    const FigureLook look{s.shoesMaterials[id], s.bodyMaterial, s.clothMaterials[id]};
    const std::string name = "DisplayFigure" + std::to_string(id);
    FigureParts figure =
        BuildFigure(scene, name.c_str(), &turntable.transform(), look, kFigureScale);
    // The figures share one turntable and would stand inside each other, so each starts hidden.
    // Their order in knifeSkins is the outfit id.
    figure.root->SetActive(false);
    s.knifeSkins.push_back(RefTo(*figure.root));
  }
  game.setup.knifeShopCanvas = parts.canvas;
}

}  // namespace swish
