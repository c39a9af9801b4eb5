/*
 * Assembles the player's balls from scene objects and components, and works out the settings of
 * their particle trails. BuildPlayerBall makes a ball that starts inert, with gravity off and its
 * collider disabled, and hands its collider, body and trail to the BallPoolingController on the
 * same object. BuildHeldBall makes one that is only drawn. Both use the single mesh kept by
 * BallMesh, so balls differ in material, not in shape.
 */
#include "content/player/PlayerBalls.h"

#include <string>

#include "content/figure/FigureModel.h"
#include "game/player/BallPoolingController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
constexpr Vec3 kRestingPlace{0.0f, -3.0f, 0.0f};  // under the floor: a ball not yet thrown
constexpr float kBallMass = 0.6f;                 // kilograms
constexpr float kBounce = 0.55f;

// Built on the first call and kept in a function-local static, so a change of shape here shows on
// the held ball as well as the pooled ones.
std::shared_ptr<const Mesh> BallMesh() {
  static const auto mesh = std::make_shared<const Mesh>(MakeSphere(kBallRadius, 16, 12));
  return mesh;
}
}  // namespace

ParticleSystem::Setup BallTrail(const std::vector<Color32>& colors) {
  ParticleSystem::Setup trail;
  // Behind a ball in flight only: each launch starts it again, and it is done by the time the
  // ball has come down.
  trail.looping = false;
  trail.duration = 1.6f;
  trail.ratePerSecond = 45.0f;
  trail.lifetime = 0.35f;
  trail.startSpeedMin = 0.0f;
  trail.startSpeedMax = 0.2f;
  trail.startSize = kBallRadius * 1.6f;
  trail.endSize = kBallRadius * 0.3f;
  trail.shape = ParticleShape::Sphere;
  trail.radius = kBallRadius * 0.5f;
  // At 45 a second, each living 0.35 s, about 16 particles are alive at once, well under this cap.
  trail.maxParticles = 64;
  // Only the first and last colours count. A single colour serves as both ends, and an empty list
  // gives white at alpha 160; the tail then fades to alpha 0 in each case.
  const Color32 head = colors.empty() ? Color32{255, 255, 255, 160} : colors.front();
  Color32 tail = colors.empty() ? head : colors.back();
  tail.a = 0;
  trail.startColor = head;
  trail.endColor = tail;
  return trail;
}

GameObject& BuildPlayerBall(Scene& scene, int index, std::shared_ptr<Material> material) {
  GameObject& ball = scene.CreateGameObject("Ball" + std::to_string(index));
  ball.SetTag("ball");
  ball.transform().SetPosition(kRestingPlace);
  auto& mesh = ball.AddComponent<MeshRenderer>();
  mesh.setup.mesh = BallMesh();
  mesh.SetSharedMaterial(std::move(material));

  auto& body = ball.AddComponent<Rigidbody>();
  body.setup.mass = kBallMass;
  body.setup.useGravity = false;  // resting until launched
  auto& sphere = ball.AddComponent<SphereCollider>();
  sphere.setup.radius = kBallRadius;
  sphere.setup.bounciness = kBounce;
  sphere.setup.friction = 0.5f;
  // Every ball is built at the same resting place, so enabled colliders would overlap there.
  sphere.SetEnabled(false);

  GameObject& trailObject = scene.CreateGameObject("Trail", &ball.transform());
  auto& trail = trailObject.AddComponent<ParticleSystem>();
  trail.setup = BallTrail({});

  auto& shadow = ball.AddComponent<ContactShadow>();
  shadow.setup.radius = kBallRadius * 1.3f;
  shadow.setup.groundHeight = 0.01f;
  shadow.setup.fadeHeight = 5.0f;

  auto& pool = ball.AddComponent<BallPoolingController>();
  pool.setup.collider = RefTo(sphere);
  pool.setup.rb = RefTo(body);
  pool.setup.ballParticles = RefTo(trail);
  return ball;
}

GameObject& BuildHeldBall(Scene& scene, Transform& hands, std::shared_ptr<Material> material) {
  GameObject& held = scene.CreateGameObject(kHeldBallName, &hands);
  // Pushed out by 0.6 of the radius, 0.084 m, along the hands' own z.
  held.transform().SetLocalPosition(Vec3(0.0f, 0.0f, kBallRadius * 0.6f));
  auto& mesh = held.AddComponent<MeshRenderer>();
  mesh.setup.mesh = BallMesh();
  mesh.SetSharedMaterial(std::move(material));
  return held;
}

}  // namespace swish
