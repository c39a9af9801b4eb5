/*
 * Equips one basket to detect and celebrate a score. `FitBasketSensors` puts checker components on
 * volumes the track already made, adds a trigger in the net, and creates the effects as children
 * of the hoop. The effects are then handed to the lower trigger's checker through its setup, and
 * they wait out of sight: bursts and text as inactive objects, the splash ring hidden by its
 * animator's rest clip. The splash mesh, its controller and the green material are created once
 * and shared by all baskets.
 */
#include "content/player/BasketEffects.h"

#include "content/track/Basket.h"
#include "game/player/FirstBasketColliderChecker.h"
#include "game/player/MainBasketCircleColliderChecker.h"
#include "game/player/NetCatch.h"
#include "game/player/RisingScoreText.h"
#include "game/player/SecondBasketColliderCheck.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

// Serves as the clip's length and as the time of its last keys, so the ring vanishes just as the
// clip ends.
constexpr float kSplashSeconds = 0.45f;

// All `count` particles leave at once, since the continuous rate is zero, at between half of
// `speed` and all of it: 1.5 to 3 for a speed of 3.
ParticleSystem& AddBurst(Scene& scene, const char* name, Transform& hoop, Color32 from, Color32 to,
                         int count, float speed) {
  GameObject& object = scene.CreateGameObject(name, &hoop);
  auto& burst = object.AddComponent<ParticleSystem>();
  burst.setup.looping = false;
  burst.setup.duration = 0.2f;
  burst.setup.burstCount = count;
  burst.setup.ratePerSecond = 0.0f;
  burst.setup.lifetime = 0.8f;
  burst.setup.startSpeedMin = speed * 0.5f;
  burst.setup.startSpeedMax = speed;
  burst.setup.startSize = 0.16f;
  burst.setup.endSize = 0.04f;
  burst.setup.startColor = from;
  burst.setup.endColor = to;
  burst.setup.gravityModifier = 0.5f;
  burst.setup.shape = ParticleShape::Sphere;
  burst.setup.radius = 0.3f;
  object.SetActive(false);  // a score shows it, which plays it
  return burst;
}

// Both clips address the child "Ring" by name, so the object made in `AddCircleSplash` must keep
// that name.
std::shared_ptr<const AnimatorController> SplashController() {
  static const auto controller = [] {
    auto rest = std::make_shared<AnimationClip>(0.0f);
    // A zero-length clip that only keeps the ring off, which is why the ring's object is not
    // deactivated when it is built.
    rest->Active("Ring", {{0.0f, false}});
    auto splash = std::make_shared<AnimationClip>(kSplashSeconds);
    // Grows in x and z only, so the ring widens without getting taller: its 0.5 radius ends at
    // 1.2.
    splash->Active("Ring", {{0.0f, true}, {kSplashSeconds, false}})
        .Scale("Ring", {{0.0f, Vec3(1.0f)}, {kSplashSeconds, Vec3(2.4f, 1.0f, 2.4f)}},
               Ease::SmoothStep);
    auto made = std::make_shared<AnimatorController>();
    // The way back to rest has an empty condition list, so no parameter has to be set for the
    // splash to end.
    made->AddState("rest", rest)
        .AddState("basketSplash", splash)
        .AddTransition("basketSplash", "rest", {}, 1.0f);
    return std::shared_ptr<const AnimatorController>(std::move(made));
  }();
  return controller;
}

// The animator sits on the parent and switches only the child ring, so its own object stays active
// while the ring is hidden.
Animator& AddCircleSplash(Scene& scene, Transform& hoop) {
  GameObject& splash = scene.CreateGameObject("CircleSplash", &hoop);
  GameObject& ring = scene.CreateGameObject("Ring", &splash.transform());
  auto& mesh = ring.AddComponent<MeshRenderer>();
  static const auto torus = std::make_shared<const Mesh>(MakeTorus(0.5f, 0.035f, 28, 4));
  mesh.setup.mesh = torus;
  // Unlike the mesh, this material is new for each basket, so recolouring one splash leaves the
  // others alone.
  auto glow = MakeMaterial("splash", {255, 255, 255, 255});
  glow->unlit = true;
  mesh.SetSharedMaterial(glow);
  auto& animator = splash.AddComponent<Animator>();
  animator.setup.controller = SplashController();
  return animator;
}

GameObject& AddScoreText(Scene& scene, Transform& hoop) {
  GameObject& text = scene.CreateGameObject("ScoreText", &hoop);
  text.transform().SetLocalPosition(Vec3(0.0f, 0.6f, 0.0f));
  text.AddComponent<RisingScoreText>();
  text.SetActive(false);
  return text;
}

// One material for every basket: changing its colour changes all that wear it.
std::shared_ptr<Material> GreenMaterial() {
  static const auto green = MakeMaterial("scored basket", {60, 210, 90, 255});
  return green;
}

// The top of the net, inside the rim, down to where the net has narrowed.
void AddNetCatch(Scene& scene, Transform& hoop) {
  // The box is centred 0.17 under the hoop and is 0.3 tall, so it covers 0.02 to 0.32 below it. As
  // a trigger it reports the ball without stopping it.
  GameObject& netCatch = scene.CreateGameObject("NetCatch", &hoop);
  netCatch.transform().SetLocalPosition(Vec3(0.0f, -0.17f, 0.0f));
  auto& box = netCatch.AddComponent<BoxCollider>();
  box.setup.isTrigger = true;
  box.setup.size = Vec3(0.64f, 0.3f, 0.64f);
  netCatch.AddComponent<NetCatch>();
}

}  // namespace

// Call once per basket; a second call would add the checkers and effects again.
void FitBasketSensors(const BasketSensorVolumes& volumes) {
  Scene& scene = volumes.basket.scene();
  volumes.upperTrigger.AddComponent<FirstBasketColliderChecker>();
  volumes.rim.AddComponent<MainBasketCircleColliderChecker>();
  AddNetCatch(scene, volumes.hoop);
  auto& lower = volumes.lowerTrigger.AddComponent<SecondBasketColliderCheck>();
  SecondBasketColliderCheck::Setup& s = lower.setup;
  // The end colours have zero alpha, so the particles fade out as they shrink.
  s.basketParticles = RefTo(AddBurst(scene, "BasketParticles", volumes.hoop, {255, 140, 40, 255},
                                     {255, 255, 255, 0}, 24, 3.0f));
  // The checker takes this burst as a game object, where the ordinary one is passed as its
  // particle system.
  s.perfectParticels = RefTo(AddBurst(scene, "PerfectParticles", volumes.hoop, {255, 215, 50, 255},
                                      {255, 180, 0, 0}, 40, 4.5f)
                                 .gameObject());
  s.basketCircleSpriteAnimator = RefTo(AddCircleSplash(scene, volumes.hoop));
  s.scoreTextObject = RefTo(AddScoreText(scene, volumes.hoop));
  s.basketballHoop = RefTo(volumes.rimRenderer);
  s.basketballBoard = RefTo(volumes.boardRenderer);
  s.basketballHoopGreenMaterial = GreenMaterial();
}

}  // namespace swish
