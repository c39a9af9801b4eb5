/*
 * Builds two screen effects, a flash and a popping word, and returns the animator that plays each.
 * Both get a two-state controller from OneShot: a zero-length rest clip that keeps the effect
 * invisible, and a clip that shows it once. The flash hides by a clear colour, the word by
 * switching its label object off.
 */
#include "content/player/ScreenEffects.h"

#include <memory>

#include "game/ui/ShotWord.h"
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
  // The way back has no conditions, so it is taken once the shown clip has run to its end, and the
  // caller has nothing to reset.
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
  // Alpha climbs from 0 to 110 of 255 in 0.06 s, then takes the other 0.39 s to fade, so the
  // picture beneath is never fully covered.
  flash->Color("", {{0.0f, clear}, {0.06f, {255, 255, 255, 110}}, {0.45f, clear}});
  auto rest = std::make_shared<AnimationClip>(0.0f);
  rest->Color("", {{0.0f, clear}});
  auto& animator = splash.AddComponent<Animator>();
  animator.setup.controller = OneShot("SplashAnimator", flash, rest);
  return RefTo(animator);
}

Ref<Animator> BuildSwooshText(Scene& scene) {
  // The label is switched off at rest; its ShotWord picks the word and fades it, the animation
  // pops it.
  GameObject& swoosh = scene.CreateGameObject("SwooshText");
  // The label is a child because the clips switch it on and off, while the animator's own object
  // has to stay active to do so. The clips find it by the name "Label", so a rename must be made
  // in them too.
  GameObject& label = scene.CreateGameObject("Label", &swoosh.transform());
  auto& text = label.AddComponent<Text>();
  text.setup.rect = RectTransform::At({0.5f, 0.3f}, {0.0f, 0.0f}, {1000.0f, 200.0f});
  text.setup.rect.pivot = {0.5f, 0.5f};
  text.setup.fontSize = 150.0f;
  text.setup.outlineWidth = 10.0f;
  text.setup.shadowOffset = {0.0f, 10.0f};
  auto& word = label.AddComponent<ShotWord>();
  word.setup.label = RefTo(text);
  // The clip lasts as long as the ShotWord is set to, but the keys below are fixed times up to 0.9
  // s and do not stretch with it.
  auto pop = std::make_shared<AnimationClip>(word.setup.seconds);
  pop->Active("Label", {{0.0f, true}})
      .Scale("Label",
             {{0.0f, Vec3(0.4f)}, {0.15f, Vec3(1.15f)}, {0.3f, Vec3(1.0f)}, {0.9f, Vec3(1.05f)}},
             Ease::SmoothStep)
      .Position("Label", {{0.0f, Vec3(0.0f, 40.0f, 0.0f)}, {0.9f, Vec3(0.0f, -40.0f, 0.0f)}});
  auto rest = std::make_shared<AnimationClip>(0.0f);
  rest->Active("Label", {{0.0f, false}});
  label.SetActive(false);
  auto& animator = swoosh.AddComponent<Animator>();
  animator.setup.controller = OneShot("svoosh", pop, rest);
  return RefTo(animator);
}

}  // namespace swish
