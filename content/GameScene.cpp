#include "content/GameScene.h"

#include "content/scene/SceneParts.h"
#include "content/shop/ShopCatalogue.h"
#include "content/shop/ShopPanels.h"
#include "content/ui/GameUi.h"
#include "game/audio/CuePlayer.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/FruitShopManager.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DebugLines.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
// Twice Earth's: snappy arcs that drop steeply into the hoop.
const Vec3 kGravity{0.0f, -19.62f, 0.0f};
}  // namespace

void BuildGameScene(Scene& scene) {
  // Made up front, so that no system is added while a frame walks the systems.
  RenderWorld::Of(scene);
  DebugLines::Of(scene);
  CuePlayer::Of(scene);
  PhysicsWorld::Of(scene).SetGravity(kGravity);
  RenderSettings::Of(scene).ambientColor = {150, 160, 170, 255};
  const Ref<DataManager> data = BuildDataManager(scene);
  const Ref<KnifeShopManager> knifeShop = BuildKnifeShop(scene, data);
  const Ref<FruitShopManager> fruitShop = BuildFruitShop(scene, data);
  const PlayerPart player = BuildPlayer(scene, data, knifeShop);
  const OpponentsPart opponents = BuildOpponents(scene, knifeShop);
  const CameraRigPart rig = BuildCameraRig(scene, player);
  const Ref<GameManager> game = BuildMatchController(scene, data, player, opponents, rig.animator);
  game->setup.camFollowObject = rig.follow;
  game->setup.camController = rig.controller;
  game->setup.cam = rig.camera;
  knifeShop->setup.gameManager = game;
  fruitShop->setup.gameManager = game;
  game->setup.knifeShopManager = knifeShop;
  game->setup.fruitShopManager = fruitShop;
  game->setup.fruitSkinSprites = BallSkinSprites();
  const UiPart ui = BuildUi(scene, *game);
  // The label over the figure reads the menu's name field.
  player.controller->setup.nameInput = ui.nameInput;
  // After the rest of the UI, so that the shops are drawn over the top bar, which stays up.
  BuildShopPanels(scene, *game, *knifeShop, *fruitShop);
}

}  // namespace swish
