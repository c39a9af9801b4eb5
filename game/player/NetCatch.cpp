/*
 * Slows a ball entering the net along the ground but leaves its fall alone: with a share of 0.25,
 * (2, -5, 8) becomes (0.5, -5, 2).
 */
#include "game/player/NetCatch.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace swish {

void NetCatch::OnTriggerEnter(GameObject& other) {
  if (!other.CompareTag("ball") && !other.CompareTag("enemyball")) return;
  Rigidbody* body = other.GetComponent<Rigidbody>();
  if (!body) return;
  const Vec3 v = body->velocity();
  body->SetVelocity(Vec3(v.x * setup.keptShare, v.y, v.z * setup.keptShare));
}

}  // namespace swish
