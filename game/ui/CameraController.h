#pragma once
// CameraController: the camera on the rig. Its animation controller plays the level-start move
// ("caneraAnim"), the rest pose ("resetstate"), the shake of a scoring throw ("shake") and the
// finish ("finish"); at every level build the camera is put back at its rest pose, the local
// pose of camTransform.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class CameraController : public Component {
 public:
  struct Setup {
    Ref<GameObject> camTransform;  // its local pose is the camera's rest pose
  };
  Setup setup;

  // Puts the camera back at its rest pose, at every level build.
  void ResetCamera();

  void Awake() override;

 private:
  Vec3 initialPosition{0.0f};
  Quat initialRotation = IdentityRotation();
};

}  // namespace swish
