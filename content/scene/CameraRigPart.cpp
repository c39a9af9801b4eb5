#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <numbers>
#include <vector>

#include "content/scene/SceneParts.h"
#include "game/ui/CameraAim.h"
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
// picture, the hoop in its upper half, and far enough back that the rivals on the lanes beside the
// player's (x = -4 to 4) stand in the picture with their names at the start of a race.
const Pose kRest = Looking({0.0f, 7.0f, -10.0f}, {0.0f, 1.8f, 9.0f});
// While a throw charges: behind and to the right of the figure, lower, so that the arc (which
// flies straight down the player's lane, edge-on from behind) is seen from the side, bending,
// with its end against the hoop.
const Pose kAim = Looking({3.8f, 5.6f, -6.0f}, {-0.5f, 2.6f, 6.0f});
// The level start swoops in from high above the track.
const Pose kOverview = Looking({0.0f, 11.0f, -12.0f}, {0.0f, 1.0f, 8.0f});
// The finish turns to the figure from in front and to its right.
const Pose kFinish = Looking({1.8f, 2.4f, 4.2f}, {0.0f, 1.3f, 0.0f});
// What the finish keeps in the middle of the picture all the way: the figure's chest.
constexpr Vec3 kFigureCentre{0.0f, 1.3f, 0.0f};
constexpr float kFinishSeconds = 1.6f;
constexpr int kFinishSteps = 12;

// The degrees of view across the picture that the lanes and the rivals' names need, kept on
// narrow screens; on wide ones the width is held to a natural view.
constexpr float kVerticalView = 74.0f;
constexpr float kNarrowestView = 52.0f;
constexpr float kWidestView = 90.0f;

AnimationClip& Hold(AnimationClip& clip, float seconds, const Pose& pose) {
  return clip.Position("", {{0.0f, pose.position}, {seconds, pose.position}})
      .Rotation("", {{0.0f, pose.rotation}, {seconds, pose.rotation}});
}

// The finish swings round the figure, from behind it over the lanes on its right to in front of
// it, always looking at it: the radius closes in late, so the camera passes high over the rivals
// beside the player and never out over the scenery beyond the track's edge.
void FinishKeys(AnimationClip& clip) {
  const auto polar = [](const Vec3& p) {
    const Vec3 d = p - kFigureCentre;
    return Vec3(std::atan2(d.x, d.z), std::hypot(d.x, d.z), d.y);  // angle, radius, height
  };
  const Vec3 from = polar(kRest.position), to = polar(kFinish.position);
  std::vector<Keyframe<Vec3>> positions;
  std::vector<Keyframe<Quat>> rotations;
  for (int i = 0; i <= kFinishSteps; ++i) {
    const float u = float(i) / float(kFinishSteps);
    const float s = u * u * (3.0f - 2.0f * u);
    const float angle = glm::mix(from.x, to.x, s);
    const float radius = glm::mix(to.y, from.y, (1.0f - s) * (1.0f - s) * (1.0f - s));
    const float height = glm::mix(from.z, to.z, s);
    const Vec3 at =
        kFigureCentre + Vec3(radius * std::sin(angle), height, radius * std::cos(angle));
    const float time = u * kFinishSeconds;
    positions.push_back({time, at});
    rotations.push_back({time, Looking(at, kFigureCentre).rotation});
  }
  clip.Position("", std::move(positions)).Rotation("", std::move(rotations));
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

  auto finish = std::make_shared<AnimationClip>(kFinishSeconds);
  FinishKeys(*finish);

  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("resetstate", rest)
      .AddState("caneraAnim", start)
      .AddState("shake", shake)
      .AddState("finish", finish);
  return controller;
}

}  // namespace

CameraRigPart BuildCameraRig(Scene& scene, const PlayerPart& player) {
  GameObject& follow = scene.CreateGameObject("CameraFollowObject");
  auto& followObject = follow.AddComponent<CameraFollowObject>();
  followObject.setup.playerWrapper = player.wrapper;

  GameObject& joint = scene.CreateGameObject("CameraAim", &follow.transform());
  auto& aim = joint.AddComponent<CameraAim>();
  aim.setup.player = player.controller;
  CameraAim::AimOffset(kRest.position, kRest.rotation, kAim.position, kAim.rotation, aim.setup);

  GameObject& rest = scene.CreateGameObject("CamTransform", &joint.transform());
  rest.transform().SetLocalPosition(kRest.position);
  rest.transform().SetLocalRotation(kRest.rotation);

  GameObject& eye = scene.CreateGameObject("Main Camera", &joint.transform());
  eye.SetTag("MainCamera");
  eye.transform().SetLocalPosition(kRest.position);
  eye.transform().SetLocalRotation(kRest.rotation);
  Camera& camera = eye.AddComponent<Camera>();
  camera.setup.fieldOfView = kVerticalView;
  camera.setup.minHorizontalFieldOfView = kNarrowestView;
  camera.setup.maxHorizontalFieldOfView = kWidestView;
  auto& controller = eye.AddComponent<CameraController>();
  controller.setup.camTransform = RefTo(rest);
  auto& animator = eye.AddComponent<Animator>();
  animator.setup.controller = CameraClips();
  return {RefTo(animator), RefTo(followObject), RefTo(controller), RefTo(camera), RefTo(aim)};
}

}  // namespace swish
