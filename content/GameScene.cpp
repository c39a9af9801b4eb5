#include "content/GameScene.h"

#include "content/demo/DemoStage.h"
#include "content/scene/SceneParts.h"
#include "content/shop/ShopCatalogue.h"
#include "game/flow/GameManager.h"
#include "game/progress/FruitShopManager.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/scene/Scene.h"

namespace swish {

void BuildGameScene(Scene& scene) {
  // The street, its camera and light, and the demo thrower; the match runs over them.
  BuildDemoStage(scene);
  const Ref<DataManager> data = BuildDataManager(scene);
  const Ref<KnifeShopManager> knifeShop = BuildKnifeShop(scene, data);
  const Ref<FruitShopManager> fruitShop = BuildFruitShop(scene, data);
  const PlayerPart player = BuildPlayer(scene);
  const OpponentsPart opponents = BuildOpponents(scene);
  const Ref<Animator> cameraAnimator = BuildCameraRig(scene);
  const Ref<GameManager> game =
      BuildMatchController(scene, data, player, opponents, cameraAnimator);
  knifeShop->setup.gameManager = game;
  fruitShop->setup.gameManager = game;
  game->setup.knifeShopManager = knifeShop;
  game->setup.fruitShopManager = fruitShop;
  game->setup.fruitSkinSprites = BallSkinSprites();
}

}  // namespace swish
