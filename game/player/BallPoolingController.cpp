/*
 * Switches one pooled ball between rest and flight by changing its body, collider and trail in
 * place. Each reference is tested before use, so a ball lacking one of these parts still gets the
 * rest of the change.
 */
#include "game/player/BallPoolingController.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace swish {

void BallPoolingController::Start() { InvokeParticlesPlay(); }

void BallPoolingController::InvokeParticlesPlay() {
  if (ParticleSystem* particles = setup.ballParticles.get()) particles->Play();
}

void BallPoolingController::ResetBall() {
  // A local position, so the ball rests wherever its holder stands now; ActivateBall takes a world
  // position instead.
  transform().SetLocalPosition(Vec3(0.0f));
  if (Rigidbody* body = setup.rb.get()) {
    body->SetVelocity(Vec3(0.0f));
    body->SetUseGravity(false);
  }
  if (SphereCollider* collider = setup.collider.get()) collider->SetEnabled(false);
}

void BallPoolingController::ActivateBall(const Vec3& pos) {
  if (Rigidbody* body = setup.rb.get()) body->SetVelocity(Vec3(0.0f));
  transform().SetPosition(pos);
  if (Rigidbody* body = setup.rb.get()) body->SetUseGravity(true);
  if (SphereCollider* collider = setup.collider.get()) collider->SetEnabled(true);
  if (ParticleSystem* particles = setup.ballParticles.get()) {
    // Switching the trail's object off and on restarts it, and this comes after the move so that
    // it starts at the new position.
    particles->gameObject().SetActive(false);
    particles->gameObject().SetActive(true);
  }
}

}  // namespace swish
