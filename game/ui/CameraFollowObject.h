#pragma once
// CameraFollowObject: the object the camera rig hangs on; it travels down the track with the
// player.
#include "platform/scene/Component.h"

namespace swish {

class CameraFollowObject : public Component {
 public:
  // Back to the start of the track, at every level build.
  void ResetCamera();
};

}  // namespace swish
