#pragma once
// BallPoolingController: one ball of a thrower's fixed pool, never created or destroyed during
// play, only switched between resting at its holder (no gravity, no collider) and flying.
// The player's balls are tagged "ball", the opponents' "enemyball" with their thrower's number.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class ParticleSystem;
class Rigidbody;
class SphereCollider;

class BallPoolingController : public Component {
 public:
  struct Setup {
    Ref<SphereCollider> collider;
    Ref<Rigidbody> rb;
    Ref<ParticleSystem> ballParticles;  // the trail, restarted at every launch
  };
  Setup setup;
  // An opponent's ball: its thrower's number, counting from 1 (GameManager::GetEnemyById).
  int ballId = 0;

  void Start() override;
  // Back to rest at the holder's origin: no velocity, no gravity, no collider.
  void ResetBall();
  // Ready to fly from `pos`: stopped there, gravity and collider on, its trail restarted. The
  // caller gives it its velocity next.
  void ActivateBall(const Vec3& pos);
  int GetBallId() const { return ballId; }

 private:
  void InvokeParticlesPlay();
};

}  // namespace swish
