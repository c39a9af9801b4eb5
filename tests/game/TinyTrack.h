#pragma once
// The smallest track the level build accepts: six environment templates (each an empty object
// named "Environment<n>"), and two ground sets per environment of segment templates with the
// children of SegmentLayout (the aim point at the real one's place, empty pieces, and a basket
// with its controller, its two motion states and its four switched-off obstacles). Each
// segment is named after its set and template, "<environment>/<set>/<template>", so a test sees
// which template was laid where.
#include <memory>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/SegmentLayout.h"
#include "game/opponents/BasketWrapperController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

namespace swish::testing {

inline constexpr Vec3 kTinyAimPoint{0.0f, 3.43f, 12.0f};

inline std::shared_ptr<const AnimatorController> TinyMotions() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("basketidle", nullptr)
      .AddState("basketmovingupdown", nullptr)
      .AddState("basketmoviinigbackforward", nullptr);
  return controller;
}

inline ObjectTemplate TinySegment(std::string name, std::string tag = "ground") {
  auto motions = TinyMotions();
  return [name, tag, motions](Scene& scene) -> GameObject& {
    GameObject& segment = scene.CreateGameObject(name);
    segment.SetTag(tag);
    scene.CreateGameObject("AimPoint", &segment.transform())
        .transform()
        .SetLocalPosition(kTinyAimPoint);
    for (std::size_t i = SegmentLayout::kFloor; i < SegmentLayout::kBasket; ++i)
      scene.CreateGameObject("Piece", &segment.transform());
    GameObject& basket = scene.CreateGameObject("Basket", &segment.transform());
    auto& controller = basket.AddComponent<BasketWrapperController>();
    auto& animator = basket.AddComponent<Animator>();
    animator.setup.controller = motions;
    controller.setup.basketMovementAnimator = RefTo(animator);
    Ref<GameObject>* obstacles[] = {
        &controller.setup.obstacleHumans, &controller.setup.obstacleRotatingSingle,
        &controller.setup.obstacleRotatingDouble, &controller.setup.obstacleRotatingBig};
    const char* names[] = {"ObstacleHumans", "ObstacleRotatingSingle", "ObstacleRotatingDouble",
                           "ObstacleRotatingBig"};
    for (int i = 0; i < 4; ++i) {
      GameObject& obstacle = scene.CreateGameObject(names[i], &basket.transform());
      obstacle.SetActive(false);
      *obstacles[i] = RefTo(obstacle);
    }
    return segment;
  };
}

inline void FillTinyTrack(GameManager::Setup& s) {
  s.environmentTemplates.clear();
  for (int n = 0; n <= 5; ++n)
    s.environmentTemplates.push_back([n](Scene& scene) -> GameObject& {
      return scene.CreateGameObject("Environment" + std::to_string(n));
    });
  struct Sets {
    const char* name;
    std::vector<ObjectTemplate>*first, *second;
  };
  for (const Sets& sets : {Sets{"ny", &s.nygrounds_1, &s.nygrounds_2},
                           Sets{"island", &s.islandgrounds_1, &s.islandgrounds_2},
                           Sets{"roof", &s.roofgrounds_1, &s.roofgrounds_2},
                           Sets{"miami", &s.miamigrounds_1, &s.miamigrounds_2},
                           Sets{"beach", &s.beachgrounds_1, &s.beachgrounds_2}}) {
    for (int t = 0; t < 3; ++t) {
      sets.first->push_back(TinySegment(std::string(sets.name) + "/1/" + std::to_string(t)));
      sets.second->push_back(
          TinySegment(std::string(sets.name) + "/2/" + std::to_string(t), "cityblock"));
    }
  }
  s.humanBlockersTemplate = [](Scene& scene) -> GameObject& {
    GameObject& pair = scene.CreateGameObject("Blockers");
    pair.SetTag("blockerenemies");
    return pair;
  };
  s.numberOfExteriorTemplates = 4;
}

}  // namespace swish::testing
