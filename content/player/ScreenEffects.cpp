#include "content/player/ScreenEffects.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {

// An animator that rests in "hidden" (the clip `hidden`) and plays `name` once when asked to,
// back to rest at its end.
std::shared_ptr<const AnimatorController> OneShot(const char* name,
                                                  std::shared_ptr<const AnimationClip> shown,
                                                  std::shared_ptr<const AnimationClip> hidden) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("hidden", std::move(hidden))
      .AddState(name, std::move(shown))
      .AddTransition(name, "hidden", {}, 1.0f);
  return controller;
}

}  // namespace

Ref<Animator> BuildScreenSplash(Scene& scene) {
  GameObject& splash = scene.CreateGameObject("ScreenSplash");
  auto& image = splash.AddComponent<Image>();
  image.setup.rect = RectTransform::Stretch();
  const Color32 clear{255, 255, 255, 0};
  image.setup.color = clear;
  auto flash = std::make_shared<AnimationClip>(0.45f);
  flash->Color("", {{0.0f, clear}, {0.06f, {255, 255, 255, 110}}, {0.45f, clear}});
  auto rest = std::make_shared<AnimationClip>(0.0f);
  rest->Color("", {{0.0f, clear}});
  auto& animator = splash.AddComponent<Animator>();
  animator.setup.controller = OneShot("SplashAnimator", flash, rest);
  return RefTo(animator);
}

Ref<Animator> BuildSwooshText(Scene& scene) {
  // The label is switched off at rest: its outline does not fade with its colour.
  GameObject& swoosh = scene.CreateGameObject("SwooshText");
  GameObject& label = scene.CreateGameObject("Label", &swoosh.transform());
  auto& text = label.AddComponent<Text>();
  text.SetText("SWISH!");
  text.setup.rect = RectTransform::At({0.5f, 0.3f}, {0.0f, 0.0f}, {900.0f, 200.0f});
  text.setup.rect.pivot = {0.5f, 0.5f};
  text.setup.fontSize = 150.0f;
  text.setup.outlineColor = {200, 70, 20, 255};
  text.setup.outlineWidth = 8.0f;
  const Color32 clear{255, 230, 90, 0};
  const Color32 shown{255, 230, 90, 255};
  text.setup.color = clear;
  auto pop = std::make_shared<AnimationClip>(0.9f);
  pop->Active("Label", {{0.0f, true}})
      .Color("Label", {{0.0f, clear}, {0.08f, shown}, {0.6f, shown}, {0.9f, clear}})
      .Scale("Label",
             {{0.0f, Vec3(0.4f)}, {0.15f, Vec3(1.15f)}, {0.3f, Vec3(1.0f)}, {0.9f, Vec3(1.05f)}},
             Ease::SmoothStep)
      .Position("Label", {{0.0f, Vec3(0.0f, 40.0f, 0.0f)}, {0.9f, Vec3(0.0f, -40.0f, 0.0f)}});
  auto rest = std::make_shared<AnimationClip>(0.0f);
  rest->Active("Label", {{0.0f, false}});
  auto& animator = swoosh.AddComponent<Animator>();
  animator.setup.controller = OneShot("svoosh", pop, rest);
  return RefTo(animator);
}

}  // namespace swish
