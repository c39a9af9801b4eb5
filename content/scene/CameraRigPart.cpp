#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "content/scene/SceneParts.h"
#include "game/ui/CameraController.h"
#include "game/ui/CameraFollowObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

// Poses of the camera in the follow object's space: the follow object stands at the player's
// place on the track, x across, y up, z down the track.
struct Pose {
  Vec3 position;
  Quat rotation;
};

Pose Looking(const Vec3& from, const Vec3& at) {
  // The camera looks along its +z; quatLookAtLH gives exactly that rotation.
  return {from, glm::quatLookAtLH(glm::normalize(at - from), Vec3(0.0f, 1.0f, 0.0f))};
}

// Behind and above the figure, looking down the track at the next basket: the figure low in the
// picture, the hoop in its upper half, and wide enough that the rivals on the lanes beside the
// player's (x = -4 to 4) stand in the picture with it at the start of a race.
const Pose kRest = Looking({0.0f, 6.6f, -9.0f}, {0.0f, 1.8f, 9.0f});
// The level start swoops in from high above the track.
const Pose kOverview = Looking({0.0f, 10.0f, -11.0f}, {0.0f, 1.0f, 8.0f});
// The finish turns to the figure from in front and to its right.
const Pose kFinish = Looking({1.8f, 2.4f, 4.2f}, {0.0f, 1.3f, 0.0f});

AnimationClip& Hold(AnimationClip& clip, float seconds, const Pose& pose) {
  return clip.Position("", {{0.0f, pose.position}, {seconds, pose.position}})
      .Rotation("", {{0.0f, pose.rotation}, {seconds, pose.rotation}});
}

std::shared_ptr<AnimatorController> CameraClips() {
  auto rest = std::make_shared<AnimationClip>(0.1f);
  Hold(*rest, 0.1f, kRest);

  auto start = std::make_shared<AnimationClip>(1.4f);
  start->Position("", {{0.0f, kOverview.position}, {1.4f, kRest.position}}, Ease::SmoothStep)
      .Rotation("", {{0.0f, kOverview.rotation}, {1.4f, kRest.rotation}}, Ease::SmoothStep);

  // A short jolt on a scoring throw, settling back at rest.
  auto shake = std::make_shared<AnimationClip>(0.36f);
  const Vec3 p = kRest.position;
  shake
      ->Position("", {{0.0f, p},
                      {0.06f, p + Vec3(0.14f, -0.1f, 0.0f)},
                      {0.12f, p + Vec3(-0.12f, 0.08f, 0.0f)},
                      {0.2f, p + Vec3(0.08f, 0.06f, 0.0f)},
                      {0.28f, p + Vec3(-0.04f, -0.03f, 0.0f)},
                      {0.36f, p}})
      .Rotation("", {{0.0f, kRest.rotation}, {0.36f, kRest.rotation}});

  auto finish = std::make_shared<AnimationClip>(1.6f);
  finish->Position("", {{0.0f, kRest.position}, {1.6f, kFinish.position}}, Ease::SmoothStep)
      .Rotation("", {{0.0f, kRest.rotation}, {1.6f, kFinish.rotation}}, Ease::SmoothStep);

  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("resetstate", rest)
      .AddState("caneraAnim", start)
      .AddState("shake", shake)
      .AddState("finish", finish);
  return controller;
}

}  // namespace

CameraRigPart BuildCameraRig(Scene& scene, const Ref<GameObject>& playerWrapper) {
  GameObject& follow = scene.CreateGameObject("CameraFollowObject");
  auto& followObject = follow.AddComponent<CameraFollowObject>();
  followObject.setup.playerWrapper = playerWrapper;

  GameObject& rest = scene.CreateGameObject("CamTransform", &follow.transform());
  rest.transform().SetLocalPosition(kRest.position);
  rest.transform().SetLocalRotation(kRest.rotation);

  GameObject& eye = scene.CreateGameObject("Main Camera", &follow.transform());
  eye.SetTag("MainCamera");
  eye.transform().SetLocalPosition(kRest.position);
  eye.transform().SetLocalRotation(kRest.rotation);
  Camera& camera = eye.AddComponent<Camera>();
  camera.setup.fieldOfView = 74.0f;  // vertical; portrait, so about 45 degrees across
  auto& controller = eye.AddComponent<CameraController>();
  controller.setup.camTransform = RefTo(rest);
  auto& animator = eye.AddComponent<Animator>();
  animator.setup.controller = CameraClips();
  return {RefTo(animator), RefTo(followObject), RefTo(controller), RefTo(camera)};
}

}  // namespace swish
