// One frame of a race's animation: 50 figures, each a small tree of 12 parts, playing one shared
// looping clip that drives 10 of the parts (positions, euler rotations and scales), with a bool
// transition tried every frame; the rest of the frame loop is nearly empty.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

namespace swish {
namespace {

std::shared_ptr<AnimatorController> FigureController() {
  auto clip = std::make_shared<AnimationClip>(1.0f, AnimationClip::Wrap::Loop);
  for (int limb = 0; limb < 4; ++limb) {
    const std::string path = "body/limb" + std::to_string(limb);
    clip->EulerRotation(path, {{0.0f, {0, 0, 0}}, {0.5f, {45, 0, 0}}, {1.0f, {0, 0, 0}}},
                        Ease::SmoothStep);
    clip->Position(path + "/end", {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}});
  }
  clip->Scale("body", {{0.0f, Vec3(1)}, {0.5f, Vec3(1.1f)}, {1.0f, Vec3(1)}});
  clip->Position("", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0.2f, 0}}});

  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("standidle", clip)
      .AddState("isthrowing", clip, 2.0f)
      .AddTransition("standidle", "isthrowing", {{"isthrowing", true}})
      .AddTransition("isthrowing", "standidle", {{"isthrowing", false}});
  return controller;
}

void BuildFigure(Scene& scene, const std::shared_ptr<AnimatorController>& controller) {
  GameObject& figure = scene.CreateGameObject("figure");
  GameObject& body = scene.CreateGameObject("body", &figure.transform());
  scene.CreateGameObject("head", &body.transform());
  for (int limb = 0; limb < 4; ++limb) {
    GameObject& l = scene.CreateGameObject("limb" + std::to_string(limb), &body.transform());
    scene.CreateGameObject("mid", &l.transform());
    scene.CreateGameObject("end", &l.transform());
  }
  figure.AddComponent<Animator>().setup.controller = controller;
}

void BM_FrameOf50AnimatedFigures(benchmark::State& state) {
  Scene scene;
  const auto controller = FigureController();
  for (int i = 0; i < 50; ++i) BuildFigure(scene, controller);
  scene.Start();
  scene.Frame(1.0f / 60.0f);

  for (auto _ : state) scene.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf50AnimatedFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swish
