/*
 * Eases this object's z towards the player's holder by a share of the remaining gap, and can
 * return it to the position recorded on waking.
 */
#include "game/ui/CameraFollowObject.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace swish {

namespace {
constexpr float kFollowRate = 2.0f;  // fraction of the remaining distance per second
}  // namespace

void CameraFollowObject::Awake() { initialPosition = transform().Position(); }

void CameraFollowObject::ResetCamera() { transform().SetPosition(initialPosition); }

void CameraFollowObject::Update() {
  const GameObject* player = setup.playerWrapper.get();
  if (!player) return;
  const Vec3 current = transform().Position();
  const Vec3 target(current.x, current.y, player->transform().Position().z);
  // The cap at 1 stops a long frame overshooting; at 0.1 s the share is 0.2.
  const float t = std::min(kFollowRate * scene().time().DeltaTime(), 1.0f);
  transform().SetPosition(current + (target - current) * t);
}

}  // namespace swish
