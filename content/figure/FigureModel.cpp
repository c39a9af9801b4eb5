/*
 * Builds a posable figure in two halves that meet in the order of the `Bone` enum. `BuildBody`
 * lays primitive shapes out in rest-pose coordinates and ties each whole shape to one bone and one
 * material slot; `SharedBody` runs it once for all figures. `BuildFigure` then creates a bone
 * hierarchy per figure, hands it to the renderer in enum order, and adds the animator and the
 * shadow. A change to the enum, the bone table or a joint height therefore has to suit both the
 * mesh and the hierarchy.
 */
#include "content/figure/FigureModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/Animator.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/MeshLevels.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

// The values index `setup.materials`, which `BuildFigure` fills as shoes, body, clothes.
enum Slot : std::size_t { kShoes = 0, kSkin = 1, kClothes = 2 };

// The bones, by the index the mesh's vertices name, with their joints in the figure's rest pose
// (metres over the feet; x to the figure's left, z forward).
enum Bone : std::uint8_t {
  kRoot,
  kHips,
  kSpine,
  kHead,
  kUpperArmL,
  kForearmL,
  kUpperArmR,
  kForearmR,
  kThighL,
  kShinL,
  kThighR,
  kShinR,
  kBoneCount
};

struct BoneDef {
  const char* name;
  // A parent has to come earlier in the enum than its child, because `BuildFigure` looks it up
  // among the bones it has already made. The root is its own parent and is skipped there.
  Bone parent;
  Vec3 joint;  // rest position over the feet
};

// The named joint sizes feed both the bone table and the mesh, so a limb and its pivot move
// together. The hip ends of the legs are literals (0.88 for the joint, 0.84 for the limb) and do
// not follow.
constexpr float kHipHeight = 0.92f;
constexpr float kShoulderHeight = 1.38f;
constexpr float kShoulderX = 0.25f;
constexpr float kElbowHeight = 1.09f;
constexpr float kWristHeight = 0.84f;
constexpr float kLegX = 0.1f;
constexpr float kKneeHeight = 0.46f;
constexpr float kAnkleHeight = 0.08f;

// Rows are read by `Bone` value, so they must keep the enum's order.
constexpr BoneDef kBones[kBoneCount] = {
    {"", kRoot, {0.0f, 0.0f, 0.0f}},
    {"Hips", kRoot, {0.0f, kHipHeight, 0.0f}},
    {"Spine", kHips, {0.0f, 0.98f, 0.0f}},
    {"Head", kSpine, {0.0f, 1.46f, 0.0f}},
    {"UpperArmL", kSpine, {-kShoulderX, kShoulderHeight, 0.0f}},
    {"ForearmL", kUpperArmL, {-kShoulderX, kElbowHeight, 0.0f}},
    {"UpperArmR", kSpine, {kShoulderX, kShoulderHeight, 0.0f}},
    {"ForearmR", kUpperArmR, {kShoulderX, kElbowHeight, 0.0f}},
    {"ThighL", kHips, {-kLegX, 0.88f, 0.0f}},
    {"ShinL", kThighL, {-kLegX, kKneeHeight, 0.0f}},
    {"ThighR", kHips, {kLegX, 0.88f, 0.0f}},
    {"ShinR", kThighR, {kLegX, kKneeHeight, 0.0f}},
};

// Scaling applies before the move, so `position` stays in unscaled metres.
Mat4 At(const Vec3& position, const Vec3& scale = Vec3(1.0f)) {
  return glm::scale(glm::translate(Mat4(1.0f), position), scale);
}

// A limb along y from `bottom` to `top`, its rounded ends included.
void AddLimb(MeshLevels& mesh, float bottom, float top, float x, float z, float radius, Slot slot,
             Bone bone) {
  // One radius is added beyond each end, so neighbouring limbs overlap around their shared joint
  // and a bent knee or elbow stays filled. The shin runs from 0.12 to 0.46 with radius 0.062:
  // length 0.464, centred at 0.29.
  const float length = top - bottom + 2.0f * radius;
  mesh.Append(Shape::Capsule(radius, length, 10, 3), At(Vec3(x, (top + bottom) * 0.5f, z)), slot,
              bone);
}

// Far down the track the figure may stray 3 cm from its shape: a stand-in with half the steps
// around its limbs and head.
Mesh BuildBody() {
  MeshLevels mesh({0.03f});
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0.0f;
    const float leg = side * kLegX;
    const Bone shin = left ? kShinL : kShinR;
    const Bone thigh = left ? kThighL : kThighR;
    // Half the 0.09 height equals the centre's 0.045, which puts the sole at y 0. There is no
    // ankle bone, so the shoe follows the shin.
    mesh.Append(Shape::RoundedBox(Vec3(0.13f, 0.09f, 0.27f), 0.035f), At(Vec3(leg, 0.045f, 0.04f)),
                kShoes, shin);
    AddLimb(mesh, kAnkleHeight + 0.04f, kKneeHeight, leg, 0.0f, 0.062f, kSkin, shin);
    AddLimb(mesh, kKneeHeight, 0.84f, leg, 0.0f, 0.078f, kSkin, thigh);
    // Wider than the thigh (0.095 against 0.078) so that the cloth covers the skin.
    mesh.Append(Shape::Cylinder(0.095f, 0.2f, 10), At(Vec3(leg, 0.72f, 0.0f)), kClothes, thigh);

    const float arm = side * kShoulderX;
    const Bone upper = left ? kUpperArmL : kUpperArmR;
    const Bone fore = left ? kForearmL : kForearmR;
    AddLimb(mesh, kElbowHeight, kShoulderHeight, arm, 0.0f, 0.054f, kSkin, upper);
    mesh.Append(Shape::Capsule(0.07f, 0.2f, 10, 3), At(Vec3(arm, kShoulderHeight - 0.06f, 0.0f)),
                kClothes, upper);
    AddLimb(mesh, kWristHeight, kElbowHeight, arm, 0.0f, 0.048f, kSkin, fore);
    mesh.Append(Shape::Sphere(0.062f, 8, 6), At(Vec3(arm, kWristHeight - 0.04f, 0.0f)), kSkin,
                fore);
  }
  mesh.Append(Shape::RoundedBox(Vec3(0.4f, 0.24f, 0.25f), 0.07f), At(Vec3(0.0f, 0.86f, 0.0f)),
              kClothes, kHips);
  // Reaches down to 0.94, below the pelvis box's top at 0.98, so the waist stays closed when the
  // spine turns at 0.98.
  mesh.Append(Shape::RoundedBox(Vec3(0.46f, 0.52f, 0.26f), 0.09f), At(Vec3(0.0f, 1.2f, 0.0f)),
              kClothes, kSpine);
  AddLimb(mesh, 1.42f, 1.5f, 0.0f, 0.0f, 0.05f, kSkin, kSpine);
  mesh.Append(Shape::Sphere(0.14f, 12, 8), At(Vec3(0.0f, 1.6f, 0.0f)), kSkin, kHead);
  mesh.Append(Shape::Sphere(0.03f, 6, 4), At(Vec3(0.0f, 1.59f, 0.14f)), kSkin, kHead);  // the nose
  // A cap in the outfit's colour, its peak forward: it shows which way the figure faces.
  mesh.Append(Shape::Sphere(0.146f, 12, 6), At(Vec3(0.0f, 1.65f, -0.01f), Vec3(1.0f, 0.62f, 1.0f)),
              kClothes, kHead);
  mesh.Append(Shape::RoundedBox(Vec3(0.2f, 0.025f, 0.12f), 0.01f), At(Vec3(0.0f, 1.66f, 0.16f)),
              kClothes, kHead);
  return mesh.Finish();
}

// The static is built on the first call; being const, the mesh can be shared by every figure.
std::shared_ptr<const Mesh> SharedBody() {
  static const std::shared_ptr<const Mesh> body = std::make_shared<const Mesh>(BuildBody());
  return body;
}

}  // namespace

// Spans y 0 to 1.78, just over the cap's top at about 1.74. A caller with a scaled figure has to
// scale the box too.
FigureBox FigureBodyBox() { return {Vec3(0.0f, 0.89f, 0.02f), Vec3(0.62f, 1.78f, 0.44f)}; }

FigureParts BuildFigure(Scene& scene, const char* name, Transform* parent, const FigureLook& look,
                        float scale) {
  FigureParts parts;
  GameObject& root = scene.CreateGameObject(name, parent);
  // Scaling the root carries to the bones and the attachment points below it, so their offsets
  // stay in standard size.
  root.transform().SetLocalScale(Vec3(scale));
  parts.root = &root;

  // Entry 0 is the root; the others are null until the loop reaches them.
  GameObject* bones[kBoneCount] = {&root};
  for (int i = 1; i < kBoneCount; ++i) {
    const BoneDef& def = kBones[i];
    GameObject& bone = scene.CreateGameObject(def.name, &bones[def.parent]->transform());
    // The table holds joints measured from the feet, while a bone needs its offset from its
    // parent: the shin's 0.46 less the thigh's 0.88 gives -0.42 in y.
    bone.transform().SetLocalPosition(def.joint - kBones[def.parent].joint);
    bones[i] = &bone;
  }
  // Between the hands, wherever the right arm swings them (the arms move together).
  parts.hands = &scene.CreateGameObject("Hands", &bones[kForearmR]->transform());
  // Measured from the right elbow at (0.25, 1.09, 0), this rests at (0, 0.76, 0.1), midway between
  // the arms.
  parts.hands->transform().SetLocalPosition(
      Vec3(-kShoulderX, kWristHeight - kElbowHeight - 0.08f, 0.1f));
  parts.head = &scene.CreateGameObject("HeadTop", &bones[kHead]->transform());
  // 0.34 over the head joint at 1.46 is 1.80, clear of the cap.
  parts.head->transform().SetLocalPosition(Vec3(0.0f, 0.34f, 0.0f));

  auto& mesh = root.AddComponent<SkinnedMeshRenderer>();
  mesh.setup.mesh = SharedBody();
  mesh.setup.materials = {look.shoes, look.body, look.clothes};
  // Vertices name bones by index, so all are pushed in enum order, the root included though no
  // shape is tied to it.
  for (GameObject* bone : bones) mesh.skin.bones.push_back(RefTo(*bone));
  parts.mesh = &mesh;

  auto& animator = root.AddComponent<Animator>();
  animator.setup.controller = FigureAnimatorController();
  parts.animator = &animator;

  auto& shadow = root.AddComponent<ContactShadow>();
  // Only the radius is multiplied by `scale`; a figure at 1.35 gets about 0.46.
  shadow.setup.radius = 0.34f * scale;
  shadow.setup.groundHeight = 0.01f;
  shadow.setup.fadeHeight = 2.0f;
  return parts;
}

}  // namespace swish
