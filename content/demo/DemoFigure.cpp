/*
 * Assembles a standing figure from simple shapes, placed so that its hands meet a given world
 * point. The root is put on the ground first, and the parts become its children in local
 * coordinates, with AddLimb turning a capsule into each leg and arm.
 */
#include "content/demo/DemoFigure.h"

#include <cmath>

#include "content/demo/DemoLayout.h"
#include "content/demo/DemoProps.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Scene.h"

namespace swish::demo {

namespace {

constexpr float kHandsAhead = 0.3f;  // metres in front of the body's centre
constexpr float kShoulderHeight = 1.2f;
constexpr float kShoulderHalfWidth = 0.24f;

// A limb of `length` between two points: a capsule along y, turned from y onto the limb.
void AddLimb(Scene& scene, Transform& parent, const Vec3& from, const Vec3& to, float radius,
             const std::shared_ptr<Material>& material) {
  // The ends have to differ, because along is divided by length below.
  const Vec3 along = to - from;
  const float length = glm::length(along);
  // The extra two radii leave room for the round caps beyond both ends: a leg of 0.62 with radius
  // 0.085 gets 0.79.
  GameObject& limb = AddProp(scene, "Limb", &parent, (from + to) * 0.5f,
                             MakeCapsule(radius, length + 2.0f * radius, 10, 3), material);
  const Vec3 up(0.0f, 1.0f, 0.0f);
  const Vec3 axis = glm::cross(up, along / length);
  const float sine = glm::length(axis);
  // A vertical limb, such as a leg, gives a zero axis; it needs no turn, and dividing by sine
  // would fail.
  if (sine > 1e-5f)
    limb.transform().SetLocalRotation(
        glm::angleAxis(std::atan2(sine, glm::dot(up, along / length)), axis / sine));
}

}  // namespace

GameObject& BuildFigure(Scene& scene, const Vec3& hands) {
  GameObject& figure = scene.CreateGameObject("Player");
  figure.SetTag("player");
  figure.transform().SetPosition(Vec3(hands.x, kGroundHeight, hands.z - kHandsAhead));
  Transform& body = figure.transform();
  // The hand point seen from the root, which is neither turned nor scaled here.
  const Vec3 handsLocal(0.0f, hands.y - kGroundHeight, kHandsAhead);

  auto jersey = PatternedMaterial("jersey", {38, 110, 224, 255}, MaterialPattern::Stripes,
                                  {255, 255, 255, 255}, 2.5f);
  auto shorts = MakeMaterial("shorts", {28, 46, 92, 255});
  auto skin = MakeMaterial("skin", {240, 196, 156, 255});
  auto hair = MakeMaterial("hair", {70, 44, 30, 255});
  auto shoes = MakeMaterial("shoes", {250, 250, 250, 255});

  for (float side : {-1.0f, 1.0f}) {
    AddLimb(scene, body, Vec3(side * 0.1f, 0.1f, 0.0f), Vec3(side * 0.1f, 0.72f, 0.0f), 0.085f,
            skin);
    AddProp(scene, "Shoe", &body, Vec3(side * 0.1f, 0.05f, 0.05f),
            MakeRoundedBox(Vec3(0.14f, 0.1f, 0.26f), 0.04f), shoes);
    AddLimb(scene, body, Vec3(side * kShoulderHalfWidth, kShoulderHeight, 0.0f),
            handsLocal + Vec3(side * 0.11f, -0.05f, -0.05f), 0.06f, skin);
  }
  // Spans 0.59 to 0.85, covering the leg tops at 0.72 and overlapping the jersey, which starts at
  // 0.75.
  AddProp(scene, "Shorts", &body, Vec3(0.0f, 0.72f, 0.0f),
          MakeRoundedBox(Vec3(0.38f, 0.26f, 0.24f), 0.06f), shorts);
  AddProp(scene, "Jersey", &body, Vec3(0.0f, 1.0f, 0.0f),
          MakeRoundedBox(Vec3(0.46f, 0.5f, 0.26f), 0.08f), jersey);
  AddProp(scene, "Head", &body, Vec3(0.0f, 1.42f, 0.0f), MakeSphere(0.15f, 12, 8), skin);
  // Smaller than the head but shifted up and back, so it shows on top and behind while the face
  // stays clear.
  AddProp(scene, "Hair", &body, Vec3(0.0f, 1.47f, -0.03f), MakeSphere(0.14f, 12, 8), hair);
  auto& shadow = figure.AddComponent<ContactShadow>();
  shadow.setup.radius = 0.35f;
  shadow.setup.groundHeight = kGroundHeight + 0.01f;
  shadow.setup.fadeHeight = 2.0f;
  return figure;
}

}  // namespace swish::demo
