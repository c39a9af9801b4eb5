/*
 * Launches a ball over and over along one fixed flight. Start solves for the velocity once, and
 * the drawn arc and the throws that follow reuse it, so later changes to the target or flight time
 * alter neither.
 */
#include "content/demo/BallLauncher.h"

#include "content/demo/BallisticArc.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Transform.h"

namespace swish::demo {

BallLauncher::BallLauncher() {
  RegisterCall("InvokeLaunch", [this] { InvokeLaunch(); });
}

void BallLauncher::Start() {
  velocity_ = LaunchVelocity(setup.origin, setup.target, PhysicsWorld::Of(scene()).Gravity(),
                             setup.flightSeconds);
  DrawArc();
  Throw();
  // Finds the call by the name registered in the constructor, so the two strings have to match.
  // The first delay is a full period because Throw has just run.
  InvokeRepeating("InvokeLaunch", setup.periodSeconds, setup.periodSeconds);
}

void BallLauncher::InvokeLaunch() { Throw(); }

void BallLauncher::Throw() {
  Rigidbody* ball = setup.ball.get();
  if (!ball) return;
  // Moving the transform teleports the body; the new velocity replaces whatever the last
  // bounce left.
  ball->transform().SetPositionAndRotation(setup.origin, IdentityRotation());
  ball->SetVelocity(velocity_);
  ball->SetAngularVelocity(Vec3(-6.0f, 0.0f, 0.0f));  // back spin about x, as a real shot has
  ++launches_;
}

void BallLauncher::DrawArc() {
  LineRenderer* arc = setup.arc.get();
  if (!arc) return;
  // 24 points span 23 steps; at least one step keeps the division below from being by zero.
  const int steps = std::max(setup.arcPoints - 1, 1);
  std::vector<Vec3> points =
      SampleFlight(setup.origin, velocity_, PhysicsWorld::Of(scene()).Gravity(),
                   setup.flightSeconds / static_cast<float>(steps), setup.flightSeconds);
  arc->SetPositionCount(static_cast<int>(points.size()));
  arc->SetPositions(points);
}

}  // namespace swish::demo
