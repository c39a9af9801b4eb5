/*
 * Builds the basketball hoop as one parent object with its origin at the rim's centre; the parts
 * hang from it in local coordinates, so local y = 0 is rim height and +z leads to the board and
 * pole. Board, pole and rim get solid colliders, the net is a cloth given the ball's collider, and
 * two trigger boxes sit below the rim. BuildHoop runs the steps and returns the scoreboard, which
 * is attached to the lower trigger.
 */
#include "content/demo/DemoHoop.h"

#include "content/demo/DemoLayout.h"
#include "content/demo/DemoProps.h"
#include "content/demo/DemoScoreboard.h"
#include "content/demo/NetStrings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/RingCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Scene.h"

namespace swish::demo {

namespace {

// Offsets from the rim's centre, metres.
constexpr float kBoardGap = 0.12f;  // from the back of the rim to the board's face
constexpr Vec3 kBoardSize{2.0f, 1.2f, 0.07f};
constexpr float kBoardBottomBelowRim = 0.15f;
// Runs from the middle of the board's thickness to the pole's axis, not from its back face.
constexpr float kPoleBehindBoard = 1.1f;
constexpr float kPoleRadius = 0.09f;
constexpr float kNetLength = 0.5f;
// The upper volume sits inside the rim, so a ball entering it has come through the ring from
// above; the lower one under the net's open end, reached only by falling through the net.
constexpr float kUpperTriggerDepth = 0.14f;
constexpr float kLowerTriggerBelowRim = kNetLength + 0.2f;

void AddBoxCollider(GameObject& object, const Vec3& size, bool isTrigger) {
  auto& box = object.AddComponent<BoxCollider>();
  box.setup.size = size;
  box.setup.isTrigger = isTrigger;
}

void BuildPoleAndBoard(Scene& scene, Transform& hoop) {
  // Half the thickness is added because the gap is measured to the near face and the prop is
  // placed by its centre.
  const float boardZ = kRimRadius + kBoardGap + kBoardSize.z * 0.5f;
  const float boardY = kBoardSize.y * 0.5f - kBoardBottomBelowRim;
  GameObject& board =
      AddProp(scene, "Backboard", &hoop, Vec3(0.0f, boardY, boardZ),
              MakeRoundedBox(kBoardSize, 0.03f), MakeMaterial("board", {250, 252, 255, 255}));
  AddBoxCollider(board, kBoardSize, false);
  // The red frame and the small square over the rim that players aim at.
  auto red = MakeMaterial("board paint", {232, 64, 52, 255});
  // Half the thickness of a 0.01 bar in front of the face, so its back touches the board without
  // sinking in.
  const float front = -kBoardSize.z * 0.5f - 0.005f;
  const float line = 0.04f;
  auto frameBar = [&](const Vec3& at, const Vec3& size) {
    AddProp(scene, "BoardLine", &board.transform(), at, MakeBox(size), red);
  };
  const Vec2 outer(kBoardSize.x - 0.1f, kBoardSize.y - 0.1f);
  const Vec2 square(0.6f, 0.45f);
  // Rim height is -boardY in board space, so the square's lower line lies 0.06 above the rim:
  // -0.45 + 0.225 + 0.06 = -0.165 for its centre.
  const float squareY = -boardY + square.y * 0.5f + 0.06f;
  // Each pass draws one horizontal and one vertical bar of both rectangles, eight bars in all.
  for (float s : {-0.5f, 0.5f}) {
    frameBar(Vec3(0.0f, s * outer.y, front), Vec3(outer.x, line, 0.01f));
    frameBar(Vec3(s * outer.x, 0.0f, front), Vec3(line, outer.y, 0.01f));
    frameBar(Vec3(0.0f, squareY + s * square.y, front), Vec3(square.x, line, 0.01f));
    frameBar(Vec3(s * square.x, squareY, front), Vec3(line, square.y, 0.01f));
  }

  auto steel = MakeMaterial("pole", {44, 62, 92, 255});
  const float poleZ = boardZ + kPoleBehindBoard;
  // The pole ends 0.2 above the board's centre. In hoop space the ground is kGroundHeight -
  // kRimCenter.y, so half the height added to that stands the pole on it.
  const float poleHeight = kRimCenter.y + boardY + 0.2f - kGroundHeight;
  GameObject& pole = AddProp(scene, "Pole", &hoop,
                             Vec3(0.0f, kGroundHeight - kRimCenter.y + poleHeight * 0.5f, poleZ),
                             MakeCylinder(kPoleRadius, poleHeight, 12), steel);
  auto& poleCollider = pole.AddComponent<BoxCollider>();
  poleCollider.setup.size = Vec3(2.0f * kPoleRadius, poleHeight, 2.0f * kPoleRadius);
  AddProp(scene, "PoleFoot", &hoop, Vec3(0.0f, kGroundHeight - kRimCenter.y + 0.1f, poleZ),
          MakeRoundedBox(Vec3(0.6f, 0.2f, 0.6f), 0.05f), steel);
  AddProp(scene, "Arm", &hoop, Vec3(0.0f, boardY, (boardZ + poleZ) * 0.5f),
          MakeBox(Vec3(0.1f, 0.1f, poleZ - boardZ)), steel);
}

void BuildRim(Scene& scene, Transform& hoop) {
  auto orange = MakeMaterial("rim", {255, 98, 36, 255});
  GameObject& rim = AddProp(scene, "Rim", &hoop, Vec3(0.0f),
                            MakeTorus(kRimRadius, kRimTubeRadius, 24, 6), orange);
  auto& ring = rim.AddComponent<RingCollider>();
  ring.setup.radius = kRimRadius;
  ring.setup.tubeRadius = kRimTubeRadius;
  // Same count as the drawn torus, so the ball bounces off what is seen.
  ring.setup.segments = 24;
  // Reaches 0.02 past the tube's centre line at one end and 0.02 into the board at the other, so
  // no gap shows.
  AddProp(scene, "RimBracket", &hoop, Vec3(0.0f, 0.0f, kRimRadius + kBoardGap * 0.5f),
          MakeBox(Vec3(0.12f, 0.03f, kBoardGap + 0.04f)), orange);
}

void BuildNet(Scene& scene, Transform& hoop, SphereCollider& ball) {
  GameObject& net = scene.CreateGameObject("Net", &hoop);
  auto& cloth = net.AddComponent<Cloth>();
  cloth.setup.topRadius = kRimRadius;
  cloth.setup.bottomRadius = kRimRadius * 0.6f;
  cloth.setup.length = kNetLength;
  cloth.setup.rings = 5;
  cloth.setup.segments = 12;
  cloth.setup.sphereColliders[0].first = RefTo(ball);
  auto& strings = net.AddComponent<NetStrings>();
  strings.setup.cloth = RefTo(cloth);
  // Two lines per segment, 24 for 12, so segments has to be set before this loop.
  for (int s = 0; s < 2 * cloth.setup.segments; ++s) {
    GameObject& string = scene.CreateGameObject("NetString", &net.transform());
    auto& line = string.AddComponent<LineRenderer>();
    line.setup.width = 0.018f;
    line.setup.color = {255, 255, 255, 255};
    strings.setup.strings.push_back(RefTo(line));
  }
}

DemoScoreboard& BuildTriggers(Scene& scene, Transform& hoop) {
  const float inner = 2.0f * (kRimRadius - kRimTubeRadius) * 0.8f;
  GameObject& upper = scene.CreateGameObject("UpperTrigger", &hoop);
  // The box spans 0.02 to 0.16 below the rim's centre.
  upper.transform().SetLocalPosition(Vec3(0.0f, -kUpperTriggerDepth * 0.5f - 0.02f, 0.0f));
  AddBoxCollider(upper, Vec3(inner, kUpperTriggerDepth, inner), true);
  GameObject& lower = scene.CreateGameObject("LowerTrigger", &hoop);
  // With its height of 0.1 this box spans 0.65 to 0.75 below the rim, 0.15 clear of the net's set
  // length.
  lower.transform().SetLocalPosition(Vec3(0.0f, -kLowerTriggerBelowRim, 0.0f));
  AddBoxCollider(lower, Vec3(inner, 0.1f, inner), true);
  return lower.AddComponent<DemoScoreboard>();
}

}  // namespace

DemoScoreboard& BuildHoop(Scene& scene, SphereCollider& ball) {
  GameObject& hoop = scene.CreateGameObject("Hoop");
  hoop.transform().SetPosition(kRimCenter);
  BuildPoleAndBoard(scene, hoop.transform());
  BuildRim(scene, hoop.transform());
  BuildNet(scene, hoop.transform(), ball);
  return BuildTriggers(scene, hoop.transform());
}

}  // namespace swish::demo
