/*
 * Makes a factory that builds a spinning, collectable coin each time it is called. The root
 * carries the trigger, the animator and the controller, while the visible disc and the sparkle are
 * separate children, so the spin turns the disc alone. The mesh and the spin controller are
 * created once for all coins; the two materials belong to the template and are shared by the coins
 * it makes.
 */
#include "content/player/CoinTemplate.h"

#include <glm/gtc/matrix_transform.hpp>

#include "game/player/CoinController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleSystem.h"

namespace swish {

namespace {

// Sizes both the disc and the trigger, so the two stay matched.
constexpr float kCoinRadius = 0.28f;
constexpr float kCoinThickness = 0.06f;
constexpr float kSpinSeconds = 1.6f;  // one full turn

// A disc standing upright, facing down the track, with a raised five-pointed star on each face.
std::shared_ptr<const Mesh> CoinMesh() {
  static const auto mesh = [] {
    Mesh coin;
    // The cylinder's axis is y; a quarter turn about x points it along z, with the flat faces to
    // the front and back.
    const Mat4 upright = glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(1.0f, 0.0f, 0.0f));
    coin.Append(MakeCylinder(kCoinRadius, kCoinThickness, 20), upright, 0);
    // Places each star on the disc's surface, at z -0.03 and 0.03, so that half its depth is sunk
    // in the disc and no gap shows.
    for (float face : {-1.0f, 1.0f}) {
      const Mat4 onFace =
          glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, face * kCoinThickness * 0.5f));
      // Five flat spikes around a flat hub, in the face's plane.
      for (int point = 0; point < 5; ++point) {
        const float angle = glm::radians(72.0f * static_cast<float>(point));
        // Read from the inside out: the last call applies first. The cone is flattened in z, moved
        // 0.09 out from the centre, turned to its point (0, 72, 144, 216 or 288 degrees) and set
        // on the face. Moving before turning is what spreads the spikes around the hub.
        const Mat4 spike =
            glm::scale(glm::translate(glm::rotate(onFace, angle, Vec3(0.0f, 0.0f, 1.0f)),
                                      Vec3(0.0f, 0.09f, 0.0f)),
                       Vec3(1.0f, 1.0f, 0.4f));
        coin.Append(MakeCone(0.05f, 0.14f, 4), spike, 1);
      }
      // Flattened to about 0.023 above the face, slightly prouder than the spikes' 0.02.
      coin.Append(MakeSphere(0.065f, 8, 4), glm::scale(onFace, Vec3(1.0f, 1.0f, 0.35f)), 1);
    }
    return std::make_shared<const Mesh>(std::move(coin));
  }();
  return mesh;
}

std::shared_ptr<const AnimatorController> SpinController() {
  static const auto controller = [] {
    auto spin = std::make_shared<AnimationClip>(kSpinSeconds, AnimationClip::Wrap::Loop);
    // The keys are angles because 0 and 360 degrees are the same orientation: as orientations they
    // would give no turn. Ending where it began, the loop repeats without a jump.
    spin->EulerRotation("Body", {{0.0f, {0.0f, 0.0f, 0.0f}}, {kSpinSeconds, {0.0f, 360.0f, 0.0f}}});
    auto made = std::make_shared<AnimatorController>();
    made->AddState("spin", std::move(spin));
    return std::shared_ptr<const AnimatorController>(std::move(made));
  }();
  return controller;
}

}  // namespace

// The returned function holds its own shared pointers to both materials, so they live as long as
// the template does.
ObjectTemplate MakeCoinTemplate() {
  auto gold = MakeMaterial("coin gold", {255, 196, 40, 255});
  auto star = MakeMaterial("coin star", {255, 236, 150, 255});
  return [gold, star](Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateGameObject("Coin");
    root.SetTag("coin");
    // The sphere reaches well beyond the thin disc in front and behind, and it sits on the root,
    // so the spin does not move it.
    auto& trigger = root.AddComponent<SphereCollider>();
    trigger.setup.isTrigger = true;
    trigger.setup.radius = kCoinRadius;
    root.AddComponent<Animator>().setup.controller = SpinController();

    GameObject& body = scene.CreateGameObject("Body", &root.transform());
    auto& mesh = body.AddComponent<MeshRenderer>();
    mesh.setup.mesh = CoinMesh();
    // The order matches the slots in `CoinMesh`: 0 for the disc, 1 for the stars.
    mesh.setup.materials = {gold, star};

    GameObject& sparkleObject = scene.CreateGameObject("Sparkle", &root.transform());
    auto& sparkle = sparkleObject.AddComponent<ParticleSystem>();
    // This object stays active from the start, so without this the sparkle could play as soon as
    // the coin appears.
    sparkle.setup.playOnAwake = false;
    sparkle.setup.looping = false;
    sparkle.setup.duration = 0.1f;
    sparkle.setup.burstCount = 18;
    sparkle.setup.ratePerSecond = 0.0f;
    sparkle.setup.lifetime = 0.45f;
    sparkle.setup.startSpeedMin = 1.5f;
    sparkle.setup.startSpeedMax = 3.0f;
    sparkle.setup.startSize = 0.12f;
    sparkle.setup.endSize = 0.02f;
    sparkle.setup.startColor = {255, 240, 150, 255};
    sparkle.setup.endColor = {255, 200, 60, 0};
    sparkle.setup.shape = ParticleShape::Sphere;
    sparkle.setup.radius = 0.1f;

    // Added last, once the two children it refers to exist. They are siblings, so hiding the body
    // does not hide the sparkle.
    auto& coin = root.AddComponent<CoinController>();
    coin.setup.particleObject = RefTo(sparkle);
    coin.setup.coin = RefTo(body);
    return root;
  };
}

}  // namespace swish
