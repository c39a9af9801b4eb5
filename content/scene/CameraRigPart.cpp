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
  }
  // The rig's animation controller drives the camera it sits on.
  return RefTo(camera->AddComponent<Animator>());
}

}  // namespace swish
