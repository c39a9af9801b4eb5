#pragma once
// CameraFollowObject: the object the camera rig hangs on. It glides down the track after the
// player's holder, along the track only (z): sideways and vertical moves of the player leave it
// where it is. Each level build puts it back where the scene started it.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class CameraFollowObject : public Component {
 public:
  struct Setup {
    Ref<GameObject> playerWrapper;
  };
  Setup setup;

  // Back to the start of the track, at every level build.
  void ResetCamera();
  // The rig needs no move of its own when play starts.
  void ChangeToGamePositionPosition() {}

  // Records the start position on waking, so a level build before the first frame finds it.
  void Awake() override;
  // Closes 2 x frame time of the remaining distance each frame (all of it from half a second).
  void Update() override;

 private:
  Vec3 initialPosition{0.0f};
};

}  // namespace swish
