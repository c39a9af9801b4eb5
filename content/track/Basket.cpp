/*
 * Assembles a basket from looks made once and physics objects made anew for each build.
 * BasketLooks turns the constants below into meshes, materials and animation controllers; Build
 * then hangs them on a fresh object tree, adds colliders worked out from the same constants, and
 * records the parts in the controller's setup. Since picture and collision are separate shapes, a
 * change of size has to reach both. The sensors are fitted last, when the objects they are given
 * exist.
 */
#include "content/track/Basket.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>
#include <vector>

#include "content/track/HumanFigure.h"
#include "content/track/NetStrings.h"
#include "content/track/TrackGeometry.h"
#include "game/audio/BackboardSound.h"
#include "game/opponents/BasketWrapperController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RingCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Scene.h"

namespace swish {

using namespace track;

namespace {

// Board and pole, from the rim's centre.
constexpr Vec3 kBoardSize{1.8f, 1.1f, 0.06f};
constexpr float kBoardCentreY = 0.35f;  // the board reaches 0.2 m below the rim
// Positive z leads away from the thrower. The board's near face lies one gap beyond the rim's
// outer edge, and half the thickness more gives its centre, which is where both the mesh and the
// collider are placed.
constexpr float kBoardZ = kRimRadius + kRimTubeRadius + kBoardGap + kBoardSize.z * 0.5f;
constexpr float kPoleZ = kBoardZ + 1.0f;
constexpr float kPoleRadius = 0.1f;
constexpr float kPoleTop = kRimHeight + kBoardCentreY + 0.3f;  // from the floor
constexpr float kNetLength = 0.55f;

// The motion clips: an easy sway the thrower can time, a little off the aim point at most.
constexpr float kUpDownAmplitude = 0.6f;  // metres, each way
constexpr float kUpDownSeconds = 3.0f;    // one round trip
constexpr float kBackForwardAmplitude = 1.2f;
constexpr float kBackForwardSeconds = 4.0f;

// A rotating obstacle: a rotor on a post beside the ball's path, in front of the rim, whose
// arms sweep across the path at the height a ball flies there. From the basket's foot.
struct RotorShape {
  const char* name;
  Vec3 pivot;
  float armLength;  // from the pivot to each tip
  Vec3 armSection;  // height and thickness of an arm (x unused)
  int arms;         // 1: a single arm; 2: a bar through the pivot
  float turnSeconds;
};
// The pivot stands to one side and the arm is long enough to cross the middle: from x = 1.5 an arm
// of 2.1 reaches x = -0.6. The other two cross it likewise, to 0.5 and -1.0, so a change to a
// pivot's x needs a look at the arm length too.
constexpr RotorShape kSingle{
    "ObstacleRotatingSingle", {1.5f, 4.5f, -1.5f}, 2.1f, {0.0f, 0.28f, 0.28f}, 1, 2.4f};
constexpr RotorShape kDouble{
    "ObstacleRotatingDouble", {-1.5f, 4.2f, -2.2f}, 2.0f, {0.0f, 0.28f, 0.28f}, 2, 3.2f};
constexpr RotorShape kBig{
    "ObstacleRotatingBig", {1.8f, 5.5f, -3.2f}, 2.8f, {0.0f, 0.9f, 0.15f}, 2, 4.0f};
constexpr float kHumansZ = -2.8f;
constexpr float kHumansSpacing = 1.0f;

// A looping sway of `path` about its rest position along `axis`, sampled from a sine so the
// motion is smooth through the middle and eases at the ends; it starts at rest.
std::shared_ptr<AnimationClip> Sway(const Vec3& axis, float amplitude, float seconds) {
  constexpr int kSamples = 24;
  std::vector<Keyframe<Vec3>> keys;
  // Both ends are sampled, giving 25 keys, so the last key lands on the clip's end with the same
  // zero offset as the first and the loop closes without a jump. For the up and down clip, key 6
  // falls at 0.75 s with the full 0.6 m.
  for (int i = 0; i <= kSamples; ++i) {
    const float t = seconds * static_cast<float>(i) / kSamples;
    const float phase = glm::two_pi<float>() * static_cast<float>(i) / kSamples;
    keys.push_back({t, axis * (amplitude * std::sin(phase))});
  }
  auto clip = std::make_shared<AnimationClip>(seconds, AnimationClip::Wrap::Loop);
  // The track finds its target by name below the Animator's object, so this has to match the child
  // that Build creates. That child rests at its parent's origin, which is why plain offsets serve
  // as positions.
  clip->Position("Moving", std::move(keys));
  return clip;
}

std::shared_ptr<const AnimatorController> MotionController() {
  auto controller = std::make_shared<AnimatorController>();
  // At rest until the level build asks for a motion.
  controller->AddState("basketidle", nullptr)
      .AddState("basketmovingupdown", Sway(Vec3(0, 1, 0), kUpDownAmplitude, kUpDownSeconds))
      .AddState("basketmoviinigbackforward",
                Sway(Vec3(0, 0, 1), kBackForwardAmplitude, kBackForwardSeconds));
  return controller;
}

std::shared_ptr<const AnimatorController> TurningController(float seconds) {
  auto turn = std::make_shared<AnimationClip>(seconds, AnimationClip::Wrap::Loop);
  // A full turn ends in the pose it began with, so the loop runs on without a visible step. At 2.4
  // s a turn, the single arm averages 150 degrees a second.
  turn->EulerRotation("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {seconds, {0.0f, 360.0f, 0.0f}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("obstaclerotating", std::move(turn));
  return controller;
}

}  // namespace

// Declared outside the unnamed namespace because the header names this type. Each mesh has its own
// origin, which the placing code relies on: the pole and the rotor posts are built from the
// basket's foot, the board from its centre, the rim from the ring's centre and the arms from their
// pivot.
struct BasketLooks {
  KitLook pole, board, rim;
  std::shared_ptr<const AnimatorController> motion;
  struct Rotor {
    KitLook post, arms;
    std::shared_ptr<const AnimatorController> turning;
  };
  Rotor single, twin, big;
  KitLook human;

  BasketLooks() {
    auto steel = MakeMaterial("basket pole", {46, 64, 96, 255});
    auto white = MakeMaterial("backboard", {250, 252, 255, 255});
    auto red = MakeMaterial("backboard square", {232, 60, 50, 255});
    auto orange = MakeMaterial("rim", {255, 104, 30, 255});

    MeshKit poleKit;
    const float boardY = kRimHeight + kBoardCentreY;
    poleKit.Add(Shape::Cylinder(kPoleRadius, kPoleTop, 10), Vec3(0, kPoleTop * 0.5f, kPoleZ),
                steel);
    poleKit.Add(Shape::RoundedBox(Vec3(0.7f, 0.22f, 0.7f), 0.06f, 1), Vec3(0, 0.11f, kPoleZ),
                steel);
    // The arm runs from the board's centre to the pole's axis, 1 m, so both its ends are buried
    // and no gap shows at either joint.
    poleKit.Add(Shape::Box(Vec3(0.12f, 0.12f, kPoleZ - kBoardZ)),
                Vec3(0, boardY, (kPoleZ + kBoardZ) * 0.5f), steel);
    pole = poleKit.Finish();

    // Centred on the board; the red frame and the square over the rim on its face.
    MeshKit boardKit;
    boardKit.Add(Shape::RoundedBox(kBoardSize, 0.03f, 1), Vec3(0.0f), white);
    // The strips are 0.01 thick, so centring them 0.006 before the face leaves their backs 1 mm
    // clear of it. Flush surfaces would flicker against each other.
    const float front = -kBoardSize.z * 0.5f - 0.006f;
    const Vec2 outer(kBoardSize.x - 0.12f, kBoardSize.y - 0.12f);
    const Vec2 square(0.62f, 0.46f);
    // Measured from the board's centre, where the rim plane is at -0.35. The result is -0.35 +
    // 0.23 + 0.05 = -0.07, which puts the middle of the square's bottom line at -0.30, 0.05 above
    // the rim.
    const float squareY = -kBoardCentreY + square.y * 0.5f + 0.05f;
    constexpr float kLine = 0.05f;
    // Each pass draws one side of every pair, for the outer frame and the square alike: s is half
    // a width or height to the negative or the positive side.
    for (float s : {-0.5f, 0.5f}) {
      boardKit.Add(Shape::Box(Vec3(outer.x, kLine, 0.01f)), Vec3(0, s * outer.y, front), red);
      boardKit.Add(Shape::Box(Vec3(kLine, outer.y, 0.01f)), Vec3(s * outer.x, 0, front), red);
      boardKit.Add(Shape::Box(Vec3(square.x, kLine, 0.01f)), Vec3(0, squareY + s * square.y, front),
                   red);
      boardKit.Add(Shape::Box(Vec3(kLine, square.y, 0.01f)), Vec3(s * square.x, squareY, front),
                   red);
    }
    board = boardKit.Finish();

    MeshKit rimKit;
    rimKit.Add(Shape::Torus(kRimRadius, kRimTubeRadius, 24, 6), Vec3(0.0f), orange);
    // The bracket is 0.04 longer than the gap it bridges, so it sinks 0.02 into the board and
    // reaches as far past the ring's outer edge.
    rimKit.Add(Shape::Box(Vec3(0.14f, 0.04f, kBoardGap + 0.04f)),
               Vec3(0, 0, kRimRadius + kRimTubeRadius + kBoardGap * 0.5f), orange);
    rim = rimKit.Finish();
    motion = MotionController();

    // Red and white like road works, on dark posts, so they read as things to throw around.
    auto stripes = PatternedMaterial("obstacle", {255, 255, 255, 255}, MaterialPattern::Panels,
                                     {235, 52, 60, 255}, 2.0f);
    auto yellow = MakeMaterial("obstacle hub", {255, 206, 40, 255});
    // Post and arms are finished as separate meshes because the arms alone turn; they are modelled
    // about the pivot so that spinning their object swings them around the post.
    auto makeRotor = [&](const RotorShape& shape) {
      Rotor rotor;
      MeshKit post;
      post.Add(Shape::Cylinder(0.09f, shape.pivot.y, 10),
               Vec3(shape.pivot.x, shape.pivot.y * 0.5f, shape.pivot.z), steel);
      post.Add(Shape::RoundedBox(Vec3(0.6f, 0.16f, 0.6f), 0.05f, 1),
               Vec3(shape.pivot.x, 0.08f, shape.pivot.z), steel);
      rotor.post = post.Finish();
      MeshKit arms;
      const float length = shape.armLength * static_cast<float>(shape.arms);
      // A single arm is shifted by half its length so that it starts at the pivot and points to
      // -x: 2.1 long, centred at -1.05. A double one, 2 * 2.0 = 4.0 long, stays centred.
      // BuildRotor repeats this sum for the collider, and the two have to agree.
      const float centre = shape.arms == 1 ? -shape.armLength * 0.5f : 0.0f;
      arms.Add(Shape::RoundedBox(Vec3(length, shape.armSection.y, shape.armSection.z), 0.05f, 1),
               Vec3(centre, 0, 0), stripes);
      arms.Add(Shape::Sphere(0.2f, 10, 6), Vec3(0.0f), yellow);
      rotor.arms = arms.Finish();
      rotor.turning = TurningController(shape.turnSeconds);
      return rotor;
    };
    single = makeRotor(kSingle);
    twin = makeRotor(kDouble);
    big = makeRotor(kBig);

    // The figure's three slots: shoes, skin, a bright kit.
    human.mesh = std::make_shared<const Mesh>(MakeHumanFigure());
    human.materials = {MakeMaterial("shoes", {40, 40, 48, 255}),
                       MakeMaterial("skin", {236, 188, 150, 255}),
                       MakeMaterial("obstacle kit", {250, 140, 30, 255})};
  }
};

namespace {

// Gives a shape to collide with and nothing to see. The box is centred on its own object, so the
// position passed is the middle of the volume, not its base.
GameObject& AddSolidBox(Scene& scene, std::string name, Transform& parent, const Vec3& centre,
                        const Vec3& size) {
  GameObject& object = scene.CreateGameObject(std::move(name), &parent);
  object.transform().SetLocalPosition(centre);
  object.AddComponent<BoxCollider>().setup.size = size;
  return object;
}

// The obstacle object shares the basket's origin, so the shape's pivot can be used unchanged for
// post and rotor. The post's parts stay on the obstacle, while the arms' collider goes under the
// rotor and is carried round with the mesh.
GameObject& BuildRotor(Scene& scene, Transform& basket, const RotorShape& shape,
                       const BasketLooks::Rotor& look) {
  GameObject& obstacle = scene.CreateGameObject(shape.name, &basket);
  obstacle.SetActive(false);  // the level build switches it on
  AddLook(scene, "Post", &obstacle.transform(), Vec3(0.0f), look.post);
  AddSolidBox(scene, "PostCollider", obstacle.transform(),
              Vec3(shape.pivot.x, shape.pivot.y * 0.5f, shape.pivot.z),
              Vec3(0.18f, shape.pivot.y, 0.18f));
  GameObject& rotor = AddLook(scene, "Rotor", &obstacle.transform(), shape.pivot, look.arms);
  auto& body = rotor.AddComponent<Rigidbody>();
  // A kinematic body follows the animation and still deflects the ball, but neither gravity nor a
  // hit can move it.
  body.setup.isKinematic = true;
  rotor.AddComponent<Animator>().setup.controller = look.turning;
  const float length = shape.armLength * static_cast<float>(shape.arms);
  AddSolidBox(scene, "Arms", rotor.transform(),
              Vec3(shape.arms == 1 ? -shape.armLength * 0.5f : 0.0f, 0, 0),
              Vec3(length, shape.armSection.y, shape.armSection.z));
  return obstacle;
}

// One kinematic body on the group serves all three figures, whose boxes are children of the group
// rather than of the turned figures. They stand at x = -1, 0 and 1, and each box is raised by half
// its height to rest on the floor.
GameObject& BuildHumans(Scene& scene, Transform& basket, const KitLook& human) {
  GameObject& group = scene.CreateGameObject("ObstacleHumans", &basket);
  group.SetActive(false);
  group.AddComponent<Rigidbody>().setup.isKinematic = true;
  for (int i = -1; i <= 1; ++i) {
    const Vec3 at(static_cast<float>(i) * kHumansSpacing, 0.0f, kHumansZ);
    GameObject& figure = AddLook(scene, "Human", &group.transform(), at, human);
    figure.transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 1, 0)));
    AddSolidBox(scene, "HumanCollider", group.transform(),
                at + Vec3(0, kHumanFigureReach * 0.5f, 0),
                Vec3(kHumanFigureWidth, kHumanFigureReach, 0.35f));
  }
  return group;
}

void BuildNet(Scene& scene, Transform& hoop, BasketWrapperController::Setup& controller) {
  GameObject& net = scene.CreateGameObject("Net", &hoop);
  auto& cloth = net.AddComponent<Cloth>();
  // The cloth's top ring has the rim's radius so that the net appears to hang from it, and it
  // narrows to 0.62 of that at the bottom.
  cloth.setup.topRadius = kRimRadius;
  cloth.setup.bottomRadius = kRimRadius * 0.62f;
  cloth.setup.length = kNetLength;
  cloth.setup.rings = 5;
  cloth.setup.segments = 12;
  controller.basketNetCloth = RefTo(cloth);
  auto& strings = net.AddComponent<NetStrings>();
  strings.setup.cloth = RefTo(cloth);
  // Two strings for each segment make 24 line renderers here. The count is read from the cloth's
  // setup, so the segments have to be set before this loop.
  for (int s = 0; s < 2 * cloth.setup.segments; ++s) {
    GameObject& string = scene.CreateGameObject("NetString", &net.transform());
    auto& line = string.AddComponent<LineRenderer>();
    line.setup.width = 0.02f;
    line.setup.color = {255, 255, 255, 255};
    strings.setup.strings.push_back(RefTo(line));
  }
}

// Height is given from the rim plane, since the hoop's origin lies there. The flag set below lets
// the ball pass through the slab and be reported instead of bouncing off.
GameObject& AddTrigger(Scene& scene, std::string name, Transform& hoop, float y) {
  GameObject& trigger = AddSolidBox(scene, std::move(name), hoop, Vec3(0.0f, y, 0.0f),
                                    Vec3(kTriggerSide, kTriggerThickness, kTriggerSide));
  trigger.GetComponent<BoxCollider>()->setup.isTrigger = true;
  return trigger;
}

}  // namespace

// The shared looks are made here, at the cost of building their meshes and materials once; Build
// only reads them. The fitter may be empty.
BasketBuilder::BasketBuilder(BasketSensorFitter fitSensors)
    : looks_(std::make_shared<const BasketLooks>()), fitSensors_(std::move(fitSensors)) {}

BasketBuilder::~BasketBuilder() = default;

GameObject& BasketBuilder::Build(Scene& scene, Transform& segment) const {
  const BasketLooks& looks = *looks_;
  GameObject& basket = scene.CreateGameObject("Basket", &segment);
  basket.transform().SetLocalPosition(Vec3(0.0f, kFloorTop, kBasketZ));
  auto& controller = basket.AddComponent<BasketWrapperController>();
  auto& animator = basket.AddComponent<Animator>();
  // The Animator sits on the basket and moves a child, so the basket's own place in the segment
  // and the obstacles beside that child are left alone by the sway.
  animator.setup.controller = looks.motion;
  controller.setup.basketMovementAnimator = RefTo(animator);

  GameObject& moving = scene.CreateGameObject("Moving", &basket.transform());
  AddLook(scene, "Pole", &moving.transform(), Vec3(0.0f), looks.pole);
  // A square box as wide as the pole's diameter stands in for the cylinder. The foot block and the
  // arm have no collider.
  AddSolidBox(scene, "PoleCollider", moving.transform(), Vec3(0, kPoleTop * 0.5f, kPoleZ),
              Vec3(2 * kPoleRadius, kPoleTop, 2 * kPoleRadius));
  GameObject& board = AddLook(scene, "Backboard", &moving.transform(),
                              Vec3(0, kRimHeight + kBoardCentreY, kBoardZ), looks.board);
  board.AddComponent<BoxCollider>().setup.size = kBoardSize;
  board.AddComponent<BackboardSound>();

  GameObject& hoop = scene.CreateGameObject("Hoop", &moving.transform());
  hoop.transform().SetLocalPosition(Vec3(0.0f, kRimHeight, 0.0f));
  GameObject& rim = AddLook(scene, "Rim", &hoop.transform(), Vec3(0.0f), looks.rim);
  auto& ring = rim.AddComponent<RingCollider>();
  // The collider takes the radii of the visible torus, so the ball bounces where the ring is seen.
  ring.setup.radius = kRimRadius;
  ring.setup.tubeRadius = kRimTubeRadius;
  ring.setup.segments = 24;
  ring.setup.bounciness = 0.45f;
  BuildNet(scene, hoop.transform(), controller.setup);
  GameObject& upper = AddTrigger(scene, "UpperTrigger", hoop.transform(), kUpperTriggerY);
  GameObject& lower = AddTrigger(scene, "LowerTrigger", hoop.transform(), kLowerTriggerY);

  // Obstacles hang from the basket, not from the moving part, so they keep their place in the
  // ball's path while the hoop sways.
  controller.setup.obstacleHumans = RefTo(BuildHumans(scene, basket.transform(), looks.human));
  controller.setup.obstacleRotatingSingle =
      RefTo(BuildRotor(scene, basket.transform(), kSingle, looks.single));
  controller.setup.obstacleRotatingDouble =
      RefTo(BuildRotor(scene, basket.transform(), kDouble, looks.twin));
  controller.setup.obstacleRotatingBig =
      RefTo(BuildRotor(scene, basket.transform(), kBig, looks.big));

  // Calling an empty std::function would throw, hence the test. The values fill the struct by
  // position, and upper, lower and rim have the same type, so a swap would compile and mix up the
  // sensors. Both renderers are dereferenced unchecked, which relies on AddLook having put a
  // MeshRenderer on the object it returns.
  if (fitSensors_)
    fitSensors_({basket, upper, lower, rim, *rim.GetComponent<MeshRenderer>(),
                 *board.GetComponent<MeshRenderer>(), hoop.transform()});
  return basket;
}

}  // namespace swish
