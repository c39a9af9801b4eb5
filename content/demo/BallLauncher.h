#pragma once
// BallLauncher: throws the demo's ball from the figure's hands through the hoop, at once when the
// scene starts and again every few seconds, and draws the arc it flies on. The velocity is the
// one that reaches the target in `flightSeconds` under the physics world's gravity, and the arc
// is sampled from the same launch, so the ball keeps to the drawn line until it meets the net.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class Rigidbody;
class LineRenderer;

namespace demo {

class BallLauncher : public Component {
 public:
  struct Setup {
    Ref<Rigidbody> ball;
    Ref<LineRenderer> arc;  // optional
    Vec3 origin{0.0f};      // world position the ball leaves from
    Vec3 target{0.0f};      // world position it passes after `flightSeconds`
    float flightSeconds = 1.0f;
    float periodSeconds = 2.5f;  // from one launch to the next
    int arcPoints = 24;          // points of the drawn arc, from the hands to the target
  };
  Setup setup;

  BallLauncher();

  void Start() override;
  // Throws the ball now, from the hands; bound to the throw button.
  void Throw();

  // The velocity of every launch, metres per second; valid from Start.
  const Vec3& launchVelocity() const { return velocity_; }
  int launchCount() const { return launches_; }

 private:
  void InvokeLaunch();
  void DrawArc();

  Vec3 velocity_{0.0f};
  int launches_ = 0;
};

}  // namespace demo
}  // namespace swish
