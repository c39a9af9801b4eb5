#include "content/track/BlockerPair.h"

#include <glm/gtc/constants.hpp>
#include <memory>

#include "content/track/HumanFigure.h"
#include "content/track/MeshKit.h"
#include "game/opponents/BlockerEnemiesWrapperController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace swish {

namespace {
// Across x from the pair's origin: the first figure on the player's lane's left edge, the
// second half over the lane, so a flat throw meets raised hands.
constexpr float kFirstX = -0.35f;
constexpr float kSecondX = 0.55f;
}  // namespace

ObjectTemplate MakeBlockerPairTemplate() {
  // Shoes, skin and the blockers' purple kit.
  auto look =
      std::make_shared<const KitLook>(KitLook{std::make_shared<const Mesh>(MakeHumanFigure()),
                                              {MakeMaterial("blocker shoes", {240, 240, 244, 255}),
                                               MakeMaterial("blocker skin", {198, 140, 100, 255}),
                                               MakeMaterial("blocker kit", {128, 70, 200, 255})}});
  return [look](Scene& scene) -> GameObject& {
    GameObject& pair = scene.CreateGameObject("HumanBlockers");
    pair.SetTag("blockerenemies");
    auto& controller = pair.AddComponent<BlockerEnemiesWrapperController>();
    Ref<GameObject>* slots[] = {&controller.setup.enemy1, &controller.setup.enemy2};
    const float xs[] = {kFirstX, kSecondX};
    for (int i = 0; i < 2; ++i) {
      GameObject& figure = AddLook(scene, i == 0 ? "Blocker1" : "Blocker2", &pair.transform(),
                                   Vec3(xs[i], 0, 0), *look);
      figure.transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 1, 0)));
      figure.SetActive(false);
      // They stand their ground: balls bounce off them.
      figure.AddComponent<Rigidbody>().setup.isKinematic = true;
      auto& box = figure.AddComponent<BoxCollider>();
      box.setup.size = Vec3(kHumanFigureWidth, kHumanFigureReach, 0.35f);
      box.setup.center = Vec3(0.0f, kHumanFigureReach * 0.5f, 0.0f);
      *slots[i] = RefTo(figure);
    }
    return pair;
  };
}

}  // namespace swish
