#include "content/scene/SceneParts.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace swish {

Ref<Animator> BuildCameraRig(Scene& scene) {
  GameObject* camera = scene.FindWithTag("MainCamera");
  if (!camera) {
    camera = &scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    // Behind and above the player's first standing point, looking down the track at the first
    // basket (z 6), the hoop in the upper half of the portrait picture.
    const Vec3 eye(0.0f, 4.4f, -5.2f);
    camera->transform().SetPositionAndRotation(
        eye, glm::quatLookAtLH(glm::normalize(Vec3(0.0f, 2.2f, 9.0f) - eye), Vec3(0, 1, 0)));
  }
  // The rig's animation controller drives the camera it sits on.
  return RefTo(camera->AddComponent<Animator>());
}

}  // namespace swish
