#pragma once
// CameraController: the camera on the rig; it looks down the track at the player.
#include "platform/scene/Component.h"

namespace swish {

class CameraController : public Component {
 public:
  // Puts the camera back at its rest pose, at every level build.
  void ResetCamera();
};

}  // namespace swish
