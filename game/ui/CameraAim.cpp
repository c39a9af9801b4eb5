#include "game/ui/CameraAim.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace swish {

void CameraAim::AimOffset(const Vec3& restPosition, const Quat& restRotation,
                          const Vec3& aimPosition, const Quat& aimRotation, Setup& into) {
  into.aimRotation = glm::normalize(aimRotation * glm::inverse(restRotation));
  into.aimPosition = aimPosition - into.aimRotation * restPosition;
}

void CameraAim::LateUpdate() {
  const float dt = scene().time().DeltaTime();
  const PlayerController* player = setup.player.get();
  // A charge left over when a level ends (the player still holding) does not count.
  const bool charging = GameManager::gameStarted && player && player->TouchTime() > 0.0f;
  sinceCharge_ = charging ? 0.0f : sinceCharge_ + dt;
  const float target =
      GameManager::gameStarted && sinceCharge_ <= setup.holdAfterRelease ? 1.0f : 0.0f;
  // Once a level is over the finish move takes the camera: the swing lets go of it quickly.
  const float rate = GameManager::gameStarted ? setup.swingRate : 3.0f * setup.swingRate;
  swing_ += (target - swing_) * std::min(1.0f, rate * dt);
  // Eased at both ends, so that the camera leaves and settles gently.
  const float s = swing_ * swing_ * (3.0f - 2.0f * swing_);
  transform().SetLocalPosition(setup.aimPosition * s);
  transform().SetLocalRotation(glm::slerp(IdentityRotation(), setup.aimRotation, s));
}

}  // namespace swish
