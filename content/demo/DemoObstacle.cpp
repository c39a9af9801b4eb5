/*
 * Builds a post with two striped bars that turn round its top. The post stands still as the
 * parent; a child object at its top carries the rigidbody and the Animator, and the bars with
 * their colliders hang under that child, so one rotation moves them together. The caller gets back
 * that turning object, not the post.
 */
#include "content/demo/DemoObstacle.h"

#include <memory>

#include "content/demo/DemoLayout.h"
#include "content/demo/DemoProps.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Scene.h"

namespace swish::demo {

namespace {

// Beside the ball's path, between the figure and the hoop: the bars sweep up to 0.7 m from
// the line the ball flies over, never across it.
constexpr Vec3 kPostBase{2.3f, kGroundHeight, 4.2f};
constexpr float kPostHeight = 1.1f;
// Each bar reaches 1.6 m from the post: its centre sits 0.5 * 1.6 = 0.8 m out and half its length
// is 0.8 m. With the post at x = 2.3 the tips come to x = 0.7, so a longer bar or a nearer post
// eats into that gap.
constexpr Vec3 kBarSize{1.6f, 0.22f, 0.22f};
constexpr float kTurnSeconds = 3.0f;  // one full turn

std::shared_ptr<const AnimatorController> TurningController() {
  auto turn = std::make_shared<AnimationClip>(kTurnSeconds, AnimationClip::Wrap::Loop);
  // 360 degrees is the same heading as 0, so the loop starts over without a jump.
  turn->EulerRotation("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {kTurnSeconds, {0.0f, 360.0f, 0.0f}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("obstaclerotating", std::move(turn));
  return controller;
}

}  // namespace

GameObject& BuildObstacle(Scene& scene) {
  auto steel = MakeMaterial("obstacle post", {60, 70, 90, 255});
  GameObject& post =
      AddProp(scene, "ObstaclePost", nullptr, kPostBase + Vec3(0.0f, kPostHeight * 0.5f, 0.0f),
              MakeCylinder(0.08f, kPostHeight, 10), steel);
  GameObject& bars = scene.CreateGameObject("ObstacleRotatingDouble", &post.transform());
  bars.transform().SetLocalPosition(Vec3(0.0f, kPostHeight * 0.5f, 0.0f));
  auto stripes = PatternedMaterial("obstacle", {255, 255, 255, 255}, MaterialPattern::Panels,
                                   {235, 52, 60, 255}, 2.0f);
  for (float along : {-0.5f, 0.5f}) {
    GameObject& bar = AddProp(scene, "Bar", &bars.transform(), Vec3(along * kBarSize.x, 0.0f, 0.0f),
                              MakeRoundedBox(kBarSize, 0.05f), stripes);
    bar.AddComponent<BoxCollider>().setup.size = kBarSize;
  }
  auto& body = bars.AddComponent<Rigidbody>();
  // Kinematic, so the animation moves the bars and a hit from the ball does not push them.
  body.setup.isKinematic = true;
  bars.AddComponent<Animator>().setup.controller = TurningController();
  AddProp(scene, "ObstacleCap", &bars.transform(), Vec3(0.0f), MakeSphere(0.16f, 10, 6), steel);
  return bars;
}

}  // namespace swish::demo
