#pragma once
// BallPoolingController: one ball of a thrower's fixed pool, resting at its holder or flying.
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
    Ref<ParticleSystem> ballParticles;
  };
  Setup setup;
  int ballId = 0;  // an opponent's ball: its thrower's number, counting from 1

  void Start() override;
  // Back to rest at the holder's origin: no velocity, no gravity, no collider.
  void ResetBall();
  // Ready to fly from `pos`: stopped there, gravity and collider on, its trail restarted.
  void ActivateBall(const Vec3& pos);
  int GetBallId() const { return ballId; }
};

}  // namespace swish
