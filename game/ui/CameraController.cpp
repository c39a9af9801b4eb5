/*
 * Resets the camera by copying camTransform's local pose onto this object's own local pose, so
 * camTransform must be set before ResetCamera runs.
 */
#include "game/ui/CameraController.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace swish {

void CameraController::Awake() {
  initialPosition = transform().LocalPosition();
  initialRotation = transform().LocalRotation();
}

void CameraController::ResetCamera() {
  const Transform& rest = setup.camTransform->transform();
  transform().SetLocalPosition(rest.LocalPosition());
  transform().SetLocalRotation(rest.LocalRotation());
}

}  // namespace swish
