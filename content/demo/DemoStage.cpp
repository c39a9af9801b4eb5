/*
 * Assembles the stage by calling one builder after another and passing on what they give back. The
 * ball is made before the parts that need it: the hoop takes its collider for the net, and the
 * launcher takes its body to throw. The hoop yields the scoreboard and the throw yields the
 * launcher, and the UI, built last, is bound to both. Ball, figure and launcher take their start
 * from the same layout constant, so they agree on where a throw begins.
 */
#include "content/demo/DemoStage.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/demo/BallLauncher.h"
#include "content/demo/DemoFigure.h"
#include "content/demo/DemoHoop.h"
#include "content/demo/DemoHud.h"
#include "content/demo/DemoLayout.h"
#include "content/demo/DemoObstacle.h"
#include "content/demo/DemoProps.h"
#include "content/demo/DemoScoreboard.h"
#include "content/demo/DemoStreet.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

using namespace demo;

// The two points must differ and must not lie straight above one another: a zero vector has no
// direction to normalise to, and a vertical view leaves the up vector unable to fix the roll.
Quat LookRotation(const Vec3& from, const Vec3& to) {
  // The camera looks along its +z; quatLookAtLH gives exactly that rotation.
  return glm::quatLookAtLH(glm::normalize(to - from), Vec3(0.0f, 1.0f, 0.0f));
}

void BuildSkyAndLight(Scene& scene) {
  GameObject& eye = scene.CreateGameObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPositionAndRotation(kCameraPosition,
                                         LookRotation(kCameraPosition, kCameraLookAt));
  Camera& camera = eye.AddComponent<Camera>();
  camera.setup.backgroundColor = kSkyColor;
  camera.setup.fieldOfView = 60.0f;

  // The rim is about 11.9 m from the camera, nearer than the fog's start at 14 m, so the hoop
  // stays clear. Beyond that the fog thickens evenly and is half way at (14 + 120) / 2 = 67 m.
  FogSettings& fog = RenderSettings::Of(scene).fog;
  fog.enabled = true;
  fog.color = kFogColor;
  fog.mode = FogMode::Linear;
  fog.start = kFogStart;
  fog.end = kFogEnd;
  RenderSettings::Of(scene).ambientColor = {150, 160, 170, 255};

  // Afternoon sun from behind the camera's left shoulder: the faces the camera sees are lit.
  GameObject& sun = scene.CreateGameObject("Sun");
  sun.transform().SetRotation(LookRotation(Vec3(0.0f), Vec3(0.45f, -1.0f, 0.6f)));
  sun.AddComponent<DirectionalLight>().setup.intensity = 0.85f;
}

SphereCollider& BuildBall(Scene& scene) {
  auto leather = PatternedMaterial("ball", {244, 122, 38, 255}, MaterialPattern::Seams,
                                   {60, 30, 20, 255}, 4.0f);
  GameObject& ball =
      AddProp(scene, "Ball", nullptr, kLaunchOrigin, MakeSphere(kBallRadius, 16, 12), leather);
  // The scoreboard ignores objects without this tag, so a ball lacking it would drop through the
  // hoop and score nothing.
  ball.SetTag("ball");
  auto& body = ball.AddComponent<Rigidbody>();
  body.setup.mass = 0.6f;
  auto& sphere = ball.AddComponent<SphereCollider>();
  sphere.setup.radius = kBallRadius;
  sphere.setup.bounciness = 0.7f;
  auto& shadow = ball.AddComponent<ContactShadow>();
  shadow.setup.radius = kBallRadius * 1.3f;
  // One centimetre above the road, so that the shadow does not lie in the same plane as the
  // surface it darkens.
  shadow.setup.groundHeight = kGroundHeight + 0.01f;
  shadow.setup.fadeHeight = 5.0f;
  return sphere;
}

BallLauncher& BuildThrow(Scene& scene, Rigidbody& ball) {
  GameObject& arcObject = scene.CreateGameObject("Trajectory");
  auto& arc = arcObject.AddComponent<LineRenderer>();
  arc.setup.width = 0.07f;
  arc.setup.color = {255, 255, 255, 220};

  GameObject& figure = BuildFigure(scene, kLaunchOrigin);
  auto& launcher = figure.AddComponent<BallLauncher>();
  launcher.setup.ball = RefTo(ball);
  launcher.setup.arc = RefTo(arc);
  launcher.setup.origin = kLaunchOrigin;
  launcher.setup.target = kRimCenter;
  // 1.45 s of flight fits into the 2.5 s period, which leaves about a second after the rim before
  // the next throw is due.
  launcher.setup.flightSeconds = kFlightSeconds;
  launcher.setup.periodSeconds = kLaunchPeriodSeconds;
  return launcher;
}

}  // namespace

void BuildDemoStage(Scene& scene) {
  // Made up front, so that no system is added while a frame walks the systems.
  RenderWorld::Of(scene);
  PhysicsWorld::Of(scene);
  BuildSkyAndLight(scene);
  BuildStreet(scene);
  SphereCollider& ball = BuildBall(scene);
  DemoScoreboard& scoreboard = BuildHoop(scene, ball);
  BuildObstacle(scene);
  // BuildBall puts the Rigidbody on the same object as the collider it returns; this unchecked
  // dereference depends on that.
  BallLauncher& launcher = BuildThrow(scene, *ball.gameObject().GetComponent<Rigidbody>());
  BuildHud(scene, scoreboard, launcher);
}

}  // namespace swish
