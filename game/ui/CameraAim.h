#pragma once
// CameraAim: the joint between the camera's follow object and the camera. While the player
// charges a throw, and for a moment after the release while the ball flies, it swings the camera
// from its rest pose to an aiming pose beside the throw, from where the arc is seen from the side
// and its end against the hoop; between throws, and once a level is over, it swings back.
// The camera's own clips (the start, the shake, the finish) play under it unchanged.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class PlayerController;

class CameraAim : public Component {
 public:
  struct Setup {
    Ref<PlayerController> player;  // whose charge swings the camera
    // The joint's pose at the full swing, in the follow object's space: it carries the camera's
    // rest pose to its aiming pose. See AimOffset.
    Vec3 aimPosition{0.0f};
    Quat aimRotation = IdentityRotation();
    float holdAfterRelease = 1.6f;  // seconds: the launch delay and most of a ball's flight
    float swingRate = 4.0f;         // share of the remaining swing per second
  };
  Setup setup;

  // The joint's pose that carries a camera at `rest` to `aim`, both in the joint's parent space.
  static void AimOffset(const Vec3& restPosition, const Quat& restRotation, const Vec3& aimPosition,
                        const Quat& aimRotation, Setup& into);

  void LateUpdate() override;

  // How far the camera has swung towards the aiming pose, 0 (rest) to 1.
  float Swing() const { return swing_; }

 private:
  float swing_ = 0.0f;
  float sinceCharge_ = 1e9f;  // seconds since the player last charged
};

}  // namespace swish
