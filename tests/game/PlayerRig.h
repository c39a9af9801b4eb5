/*
 * The constructor fills the controller's setup field by field, creating in the given scene
 * whatever the caller did not bring. The scene owns all of it; the rig only keeps plain pointers,
 * so it must not be used after the scene is gone. The controller's link to a GameManager is left
 * to the caller, as the rig also serves tests without a match.
 */
#pragma once
// A player's thrower with everything its operations reach, for game tests: the holder, a worn
// figure with its animator and three-slot mesh, the throw point, three pooled balls with real
// bodies, the arc preview and the coin arc, the name label and field, the crown, the finish
// particles, an outfit shop with a two-outfit catalogue, the effects' animators and a coin
// template, all beside the given store. Build it before the scene starts.
#include <string>
#include <vector>

#include "game/player/BallPoolingController.h"
#include "game/player/CoinController.h"
#include "game/player/PlayerController.h"
#include "game/player/TrajectoryRenderer.h"
#include "game/progress/DataManager.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"

namespace swish::testing {

struct PlayerRig {
  // `player` carries the controller (added if missing), `wrapper` is its holder and `figure` the
  // worn figure, which gets an Animator and a skinned mesh when it has none.
  PlayerRig(Scene& scene, DataManager& data, GameObject& player, GameObject& wrapper,
            GameObject& figure) {
    // Looked up before being added, here and for the animator and mesh below, so a caller's own
    // component is kept instead of getting a second one beside it.
    controller = player.GetComponent<PlayerController>();
    if (!controller) controller = &player.AddComponent<PlayerController>();
    PlayerController::Setup& s = controller->setup;
    s.Power = 0.75f;
    s.playerWrapper = RefTo(wrapper);
    Animator* figureAnimator = figure.GetComponent<Animator>();
    if (!figureAnimator) figureAnimator = &figure.AddComponent<Animator>();
    s.humanAnimator = RefTo(*figureAnimator);
    body = figure.GetComponent<SkinnedMeshRenderer>();
    if (!body) body = &figure.AddComponent<SkinnedMeshRenderer>();
    s.humanMesh = RefTo(*body);

    GameObject& shopObject = scene.CreateGameObject("KnifeShop");
    shop = &shopObject.AddComponent<KnifeShopManager>();
    shop->setup.dataManager = RefTo(data);
    s.dataManager = RefTo(data);
    // The same index in the three lists makes one outfit: id 1 is cloth1, shoes1 and ball1. The
    // numbered names let a test see which outfit is worn. Keep the lists equally long.
    for (int id = 0; id < 2; ++id) {
      const std::string n = std::to_string(id);
      shop->setup.clothMaterials.push_back(MakeMaterial("cloth" + n, {}));
      shop->setup.shoesMaterials.push_back(MakeMaterial("shoes" + n, {}));
      shop->setup.ballMaterials.push_back(MakeMaterial("ball" + n, {}));
    }
    shop->setup.bodyMaterial = MakeMaterial("body", {});
    s.shopManager = RefTo(*shop);

    throwPoint = &scene.CreateGameObject("BallThrowPosition", &wrapper.transform());
    // Relative to the holder, so it moves along with it. With the holder at (0, 0, 30.5), as in
    // MatchFixture, the throw point is at (0, 2.2, 30.5).
    throwPoint->transform().SetLocalPosition(Vec3(0.0f, 2.2f, 0.0f));
    s.ballThrowPosition = RefTo(*throwPoint);
    for (int i = 0; i < 3; ++i) {
      GameObject& ball = scene.CreateGameObject("Ball" + std::to_string(i));
      ball.SetTag("ball");
      // A ball waits out of play below the ground. With gravity off it does not fall further, and
      // with its collider off nothing can touch it, until it is thrown.
      ball.transform().SetPosition(Vec3(0.0f, -5.0f, 0.0f));
      ball.AddComponent<MeshRenderer>();
      auto& rb = ball.AddComponent<Rigidbody>();
      rb.setup.mass = 0.6f;
      rb.setup.useGravity = false;
      auto& sphere = ball.AddComponent<SphereCollider>();
      sphere.setup.radius = 0.14f;
      sphere.setup.bounciness = 0.55f;
      sphere.SetEnabled(false);
      GameObject& trail = scene.CreateGameObject("Trail", &ball.transform());
      auto& pool = ball.AddComponent<BallPoolingController>();
      // The order follows the fields of the pool's setup: collider, body, trail. The trail is a
      // child of the ball, so it follows the flight.
      pool.setup = {RefTo(sphere), RefTo(rb), RefTo(trail.AddComponent<ParticleSystem>())};
      s.balls.push_back(RefTo(ball));
    }
    // Only a mesh on the figure, with no body or collider, so unlike the pooled balls it takes no
    // part in the physics.
    s.mainBallMesh =
        RefTo(scene.CreateGameObject("HeldBall", &figure.transform()).AddComponent<MeshRenderer>());
    s.Trajectory = RefTo(NewArc(scene, "Trajectory"));
    s.CoinSpawnTrajectory = RefTo(NewArc(scene, "CoinSpawnTrajectory"));

    // The crown and the finish particles start switched off, so a test that finds either one
    // active knows the game turned it on.
    crown = &scene.CreateGameObject("Crown", &wrapper.transform());
    crown->SetActive(false);
    s.playerCrown = RefTo(*crown);
    finishParticles = &scene.CreateGameObject("FinishParticles", &wrapper.transform());
    finishParticles->SetActive(false);
    s.finishParticles = RefTo(*finishParticles);
    name = &scene.CreateGameObject("PlayerName", &wrapper.transform()).AddComponent<TextMesh>();
    s.playerName = RefTo(*name);
    field = &scene.CreateGameObject("NameInputField").AddComponent<InputField>();
    s.nameInput = RefTo(*field);

    // Each effect has an animator on an object of its own, so a test can check one without the
    // others. A caller with its own camera animator can point this field at it afterwards.
    s.cameraAnimator = RefTo(scene.CreateGameObject("CameraEffects").AddComponent<Animator>());
    s.screenSplashAnimator = RefTo(scene.CreateGameObject("Splash").AddComponent<Animator>());
    s.swooshTextAnimator = RefTo(scene.CreateGameObject("Swoosh").AddComponent<Animator>());
    // Captures nothing and builds in the scene it is handed, so it can be called for as many coins
    // as needed, even after the rig itself is gone.
    s.coinTemplate = [](Scene& at) -> GameObject& {
      GameObject& coin = at.CreateGameObject("Coin");
      coin.SetTag("coin");
      auto& trigger = coin.AddComponent<SphereCollider>();
      // A trigger reports a touch without pushing back, so a ball keeps its course through a coin.
      trigger.setup.isTrigger = true;
      trigger.setup.radius = 0.3f;
      GameObject& sparkle = at.CreateGameObject("Sparkle", &coin.transform());
      auto& particles = sparkle.AddComponent<ParticleSystem>();
      // The sparkle must wait for the game to start it; otherwise each coin would sparkle as soon
      // as it appeared.
      particles.setup.playOnAwake = false;
      // The body is a sibling of the sparkle, so hiding the body leaves the sparkle visible.
      GameObject& coinBody = at.CreateGameObject("Body", &coin.transform());
      auto& coinController = coin.AddComponent<CoinController>();
      coinController.setup.particleObject = RefTo(particles);
      coinController.setup.coin = RefTo(coinBody);
      return coin;
    };
  }

  // Puts the line and the trajectory that draws with it on one new object, so the two arcs never
  // share a line.
  static TrajectoryRenderer& NewArc(Scene& scene, const char* objectName) {
    GameObject& arc = scene.CreateGameObject(objectName);
    auto& line = arc.AddComponent<LineRenderer>();
    auto& trajectory = arc.AddComponent<TrajectoryRenderer>();
    trajectory.setup.lineRendererComponent = RefTo(line);
    return trajectory;
  }

  // The index is not checked: i must be 0, 1 or 2.
  GameObject& Ball(int i) const { return *controller->setup.balls[static_cast<std::size_t>(i)]; }
  // Read through the controller's setup at each call, so it follows a change of worn figure there,
  // whereas body stays the mesh found at construction.
  Animator& FigureAnimator() const { return *controller->setup.humanAnimator; }

  PlayerController* controller = nullptr;
  SkinnedMeshRenderer* body = nullptr;
  KnifeShopManager* shop = nullptr;
  GameObject* throwPoint = nullptr;
  GameObject* crown = nullptr;
  GameObject* finishParticles = nullptr;
  TextMesh* name = nullptr;
  InputField* field = nullptr;
};

}  // namespace swish::testing
