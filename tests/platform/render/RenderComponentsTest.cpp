// Material lists, lines, cameras and what the renderer is handed each frame.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/DebugLines.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

// Each Gather starts from an empty frame and reads the scene as it stands, so a test can change an
// object and gather again to see the difference. The aspect is that of a 540 by 960 portrait
// picture.
struct RenderFixture : ::testing::Test {
  RenderFrame Gather() {
    RenderFrame frame;
    GatherRenderFrame(fx.scene, 540.0f / 960.0f, frame);
    return frame;
  }
  SceneFixture fx;
};

// Diagnostic lines drawn in a frame reach that frame's picture, and are gone from the next.
TEST_F(RenderFixture, DebugLinesLastOneFrame) {
  fx.scene.Start();
  DebugLines::Of(fx.scene).DrawLine(Vec3(0.0f), Vec3(1.0f, 2.0f, 3.0f), {255, 0, 0, 255});
  RenderFrame frame = Gather();
  ASSERT_EQ(frame.lines.size(), 1u);
  EXPECT_EQ(frame.lines[0].pointCount, 2u);
  EXPECT_EQ(frame.linePoints[1], Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(frame.lines[0].color, Vec4(1.0f, 0.0f, 0.0f, 1.0f));
  fx.Step();
  EXPECT_TRUE(Gather().lines.empty());
}

// A line's width runs evenly from its start to its end width.
TEST_F(RenderFixture, ALineThinsTowardsItsEnd) {
  auto& line = fx.scene.CreateGameObject("arc").AddComponent<LineRenderer>();
  line.setup.width = 0.1f;
  line.setup.endWidth = 0.02f;
  line.SetPositionCount(3);
  fx.scene.Start();
  const RenderFrame frame = Gather();
  ASSERT_EQ(frame.lines.size(), 1u);
  EXPECT_FLOAT_EQ(frame.lines[0].width, 0.1f);
  EXPECT_FLOAT_EQ(frame.lines[0].endWidth, 0.02f);
}

// The list is copied by value but holds shared pointers, so swapping a slot and changing a
// material behave differently: the first needs SetMaterials to take effect, the second shows at
// once wherever the material is used.
TEST_F(RenderFixture, MaterialListIsACopyUntilItIsGivenBack) {
  auto shoes = MakeMaterial("shoes", {10, 10, 10, 255});
  auto body = MakeMaterial("body", {200, 150, 120, 255});
  auto cloth = MakeMaterial("cloth", {0, 0, 255, 255});
  auto& figure = fx.scene.CreateGameObject("figure").AddComponent<SkinnedMeshRenderer>();
  // The same material fills slots 0 and 2, so the result also shows that slots are replaced by
  // index.
  figure.setup.materials = {shoes, body, shoes};
  fx.scene.Start();

  MaterialList list = figure.materials();
  list[2] = cloth;
  EXPECT_EQ(figure.materials()[2], shoes) << "replacing a slot of the copy leaves the renderer";
  figure.SetMaterials(list);
  EXPECT_EQ(figure.materials(), (MaterialList{shoes, body, cloth}));
  // Materials themselves are shared, not copied.
  figure.materials()[1]->color = {1, 2, 3, 255};
  EXPECT_EQ(body->color, (Color32{1, 2, 3, 255}));

  auto& ball = fx.scene.CreateGameObject("ball").AddComponent<MeshRenderer>();
  EXPECT_EQ(ball.sharedMaterial(), nullptr);
  ball.SetSharedMaterial(cloth);
  ball.SetSharedMaterial(body);
  EXPECT_EQ(ball.materials(), MaterialList{body});
}

TEST_F(RenderFixture, EachSubmeshDrawsWithItsSlotAndTheLastSlotServesTheRest) {
  auto mesh = std::make_shared<Mesh>();
  for (std::size_t slot = 0; slot < 3; ++slot) mesh->Append(MakeBox(Vec3(1)), Mat4(1.0f), slot);
  auto red = MakeMaterial("red", {255, 0, 0, 255});
  auto blue = MakeMaterial("blue", {0, 0, 255, 255});
  auto& renderer = fx.scene.CreateGameObject("r").AddComponent<MeshRenderer>();
  // Two materials for three submeshes: submesh 2 has no slot of its own and falls back to blue,
  // the last one.
  renderer.setup = {mesh, {red, blue}};
  auto& hidden = fx.scene.CreateGameObject("hidden").AddComponent<MeshRenderer>();
  hidden.setup = {mesh, {red}};
  hidden.gameObject().SetActive(false);
  fx.scene.Start();

  const RenderFrame frame = Gather();
  ASSERT_EQ(frame.meshes.size(), 3u) << "inactive objects are not drawn";
  EXPECT_EQ(frame.meshes[0].material, red.get());
  EXPECT_EQ(frame.meshes[1].material, blue.get());
  EXPECT_EQ(frame.meshes[2].material, blue.get());
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(Gather().meshes.size(), 6u);
}

// A skin matrix takes a vertex from where it was modelled to where its bone has carried it in the
// world. The arm's box is modelled at the arm's starting place, and both objects move after the
// scene starts, so the arm's matrix must hold both movements.
TEST_F(RenderFixture, SkinnedVerticesFollowTheirBoneFromTheBindPose) {
  GameObject& root = fx.scene.CreateGameObject("figure");
  GameObject& arm = fx.scene.CreateGameObject("arm", &root.transform());
  arm.transform().SetLocalPosition(Vec3(1, 2, 0));
  auto& skinned = root.AddComponent<SkinnedMeshRenderer>();
  auto mesh = std::make_shared<Mesh>();
  // Slot 0, bone 1: the index into skin.bones below, which is the arm.
  mesh->Append(MakeBox(Vec3(0.2f)), glm::translate(Mat4(1.0f), Vec3(1, 2, 0)), 0, 1);
  skinned.setup.mesh = mesh;
  skinned.skin.bones = {RefTo(root), RefTo(arm)};
  fx.scene.Start();

  root.transform().SetPosition(Vec3(0, 0, 5));
  arm.transform().SetLocalPosition(Vec3(1, 3, 0));  // the arm is raised by one unit
  const RenderFrame frame = Gather();
  ASSERT_EQ(frame.meshes.size(), 1u);
  // Every bone a vertex can name has a matrix; those the skin does not list follow the renderer.
  ASSERT_EQ(frame.meshes[0].boneCount, SkinnedMeshRenderer::kMaxBones);
  // The frame keeps skin matrices in one array; a mesh's bones are found from its firstBone on.
  const Mat4& armMatrix = frame.skinMatrices[frame.meshes[0].firstBone + 1];
  // The modelled point (1, 2, 0) rises by 1 with the arm and moves 5 along z with the root: (1, 3,
  // 5).
  const Vec3 vertex = Vec3(armMatrix * Vec4(1, 2, 0, 1));
  EXPECT_NEAR(glm::distance(vertex, Vec3(1, 3, 5)), 0.0f, 1e-5f);
  // Bone 5 is past the two listed, so only the root's move applies: (1, 2, 5).
  const Mat4& unlisted = frame.skinMatrices[frame.meshes[0].firstBone + 5];
  EXPECT_NEAR(glm::distance(Vec3(unlisted * Vec4(1, 2, 0, 1)), Vec3(1, 2, 5)), 0.0f, 1e-5f);
}

TEST_F(RenderFixture, LineDrawsOnlyItsFirstPositionCountPoints) {
  auto& line = fx.scene.CreateGameObject("arc").AddComponent<LineRenderer>();
  fx.scene.Start();
  std::vector<Vec3> arc(100);
  for (std::size_t i = 0; i < arc.size(); ++i) arc[i] = Vec3(0, 1, static_cast<float>(i));

  line.SetPositionCount(100);
  // Shrinking before the points arrive: of the 100 given, only indices 0 to 6 are kept, so the
  // last drawn has z 6.
  line.SetPositionCount(7);
  line.SetPositions(arc);
  RenderFrame frame = Gather();
  ASSERT_EQ(frame.lines.size(), 1u);
  ASSERT_EQ(frame.lines[0].pointCount, 7u);
  EXPECT_EQ(frame.linePoints.size(), 7u);
  EXPECT_EQ(frame.linePoints.back(), Vec3(0, 1, 6));

  line.SetPositionCount(1);
  EXPECT_TRUE(Gather().lines.empty()) << "a single point draws nothing";
  // A negative count is taken as zero, which also drops the old points: growing to 3 again below
  // gives zeros, not the earlier arc.
  line.SetPositionCount(-3);
  EXPECT_EQ(line.positionCount(), 0);
  // A shorter array sets only the points it has.
  line.SetPositionCount(3);
  line.SetPositions({Vec3(9)});
  EXPECT_EQ(line.Positions()[0], Vec3(9));
  EXPECT_EQ(line.Positions()[2], Vec3(0));
  // Hiding the object hides the line; showing it again shows the same points.
  line.gameObject().SetActive(false);
  EXPECT_TRUE(Gather().lines.empty());
  line.gameObject().SetActive(true);
  EXPECT_EQ(Gather().linePoints[0], Vec3(9));
}

TEST_F(RenderFixture, LocalSpaceLinesFollowTheirObject) {
  auto& line = fx.scene.CreateGameObject("l").AddComponent<LineRenderer>();
  line.setup.useWorldSpace = false;
  line.setup.color = {255, 0, 0, 255};
  // The material tints the line: red is 1 times 128/255 and green 0 times 1. The values stay plain
  // fractions of 255, with no conversion to linear.
  line.setup.material = MakeMaterial("half", {128, 255, 255, 255});
  line.gameObject().transform().SetPosition(Vec3(0, 0, 10));
  fx.scene.Start();
  line.SetPositionCount(2);
  line.SetPositions({Vec3(0), Vec3(1, 0, 0)});
  const RenderFrame frame = Gather();
  EXPECT_EQ(frame.linePoints[1], Vec3(1, 0, 10));
  EXPECT_NEAR(frame.lines[0].color.r, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(frame.lines[0].color.g, 0.0f);
}

TEST_F(RenderFixture, LinesAreHandedOverFromTheLowestSortingOrderUp) {
  std::vector<LineRenderer*> lines;
  // Widths 0 to 3 follow creation, so the expected order reads: the two at -1 (1, then 3), the one
  // at 0 (2), the one at 1 (0).
  for (const int order : {1, -1, 0, -1}) {
    auto& line = fx.scene.CreateGameObject("line").AddComponent<LineRenderer>();
    line.setup.sortingOrder = order;
    line.setup.width = static_cast<float>(lines.size());  // tells them apart
    line.SetPositionCount(2);
    lines.push_back(&line);
  }
  fx.scene.Start();
  const RenderFrame frame = Gather();
  std::vector<float> drawn;
  for (const LineDraw& line : frame.lines) drawn.push_back(line.width);
  EXPECT_EQ(drawn, (std::vector<float>{1.0f, 3.0f, 2.0f, 0.0f})) << "ties in the order they came";
}

TEST_F(RenderFixture, CameraCentresWhatIsAheadWithPlusXToTheRight) {
  GameObject& object = fx.scene.CreateGameObject("cam");
  auto& camera = object.AddComponent<Camera>();
  object.transform().SetPositionAndRotation(
      Vec3(0, 5, -10), glm::angleAxis(glm::radians(20.0f), Vec3(1, 0, 0)));  // tilted down
  fx.scene.Start();

  const Mat4 viewProjection = camera.ProjectionMatrix(0.5625f) * camera.ViewMatrix();
  const auto project = [&](const Vec3& p) {
    const Vec4 clip = viewProjection * Vec4(p, 1.0f);
    // The divide by w turns clip space into the picture's -1 to 1 range.
    return Vec3(clip) / clip.w;
  };
  const Vec3 ahead = object.transform().Position() + object.transform().Forward() * 30.0f;
  const Vec3 centre = project(ahead);
  EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
  EXPECT_GT(centre.z, -1.0f);
  EXPECT_LT(centre.z, 1.0f);
  EXPECT_GT(project(ahead + object.transform().Right()).x, 0.0f);
  EXPECT_GT(project(ahead + object.transform().Up()).y, 0.0f);
  // Behind the near plane or beyond the far plane is clipped away.
  EXPECT_LT(project(object.transform().Position() + object.transform().Forward() * 0.1f).z, -1.0f);
  // Depth runs from -1 at the near plane to 1 at the far plane, and 2000 units lies beyond it.
  EXPECT_GT(project(object.transform().Position() + object.transform().Forward() * 2000.0f).z,
            1.0f);
}

TEST_F(RenderFixture, TheViewKeepsItsWidthWithinTheLimitsWhateverTheScreensShape) {
  auto& camera = fx.scene.CreateGameObject("cam").AddComponent<Camera>();
  camera.setup.fieldOfView = 74.0f;
  camera.setup.minHorizontalFieldOfView = 52.0f;
  camera.setup.maxHorizontalFieldOfView = 90.0f;
  // Turns the vertical angle back into the horizontal one: tan(horizontal / 2) = tan(vertical / 2)
  // * aspect.
  const auto across = [&](float aspect) {
    const float height = std::tan(glm::radians(camera.VerticalFieldOfView(aspect)) * 0.5f);
    return glm::degrees(2.0f * std::atan(height * aspect));
  };
  struct Case {
    float aspect, vertical, horizontal;
  };
  // A value of -1 marks an angle that is not checked. At 74 degrees vertical, aspect 0.5625 would
  // give about 46 degrees across, so it is widened to 52; 0.8 gives about 62, within the limits,
  // and stays; 1280 by 720 would give about 107, so it is narrowed to 90.
  for (const Case& c : {Case{450.0f / 1000.0f, -1.0f, 52.0f}, Case{540.0f / 960.0f, -1.0f, 52.0f},
                        Case{0.8f, 74.0f, -1.0f}, Case{1280.0f / 720.0f, -1.0f, 90.0f}}) {
    SCOPED_TRACE(c.aspect);
    if (c.vertical > 0.0f) {
      EXPECT_NEAR(camera.VerticalFieldOfView(c.aspect), c.vertical, 1e-3f);
    }
    if (c.horizontal > 0.0f) {
      EXPECT_NEAR(across(c.aspect), c.horizontal, 1e-3f);
    }
    // The projection draws with the same view: a point on the picture's right edge.
    const float half = std::tan(glm::radians(across(c.aspect)) * 0.5f);
    // The point is 10 ahead along +z and half * 10 to the side, so x / w comes to 1 when the
    // projection has the same width as across gives.
    const Vec4 edge = camera.ProjectionMatrix(c.aspect) * Vec4(half * 10.0f, 0.0f, 10.0f, 1.0f);
    EXPECT_NEAR(edge.x / edge.w, 1.0f, 1e-4f);
  }
  // Zero turns a limit off; with the limits above, 0.3 would have been widened to 52 degrees
  // across.
  camera.setup.minHorizontalFieldOfView = camera.setup.maxHorizontalFieldOfView = 0.0f;
  EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(0.3f), 74.0f) << "no limits, the vertical view holds";
}

TEST_F(RenderFixture, TheMainCameraGivesTheSkyAndTheSettingsTheFog) {
  EXPECT_FALSE(Gather().environment.hasCamera);
  // Made before the tagged camera, so it would win if creation order decided.
  auto& other = fx.scene.CreateGameObject("other").AddComponent<Camera>();
  GameObject& mainObject = fx.scene.CreateGameObject("main");
  mainObject.SetTag("MainCamera");
  auto& main = mainObject.AddComponent<Camera>();
  main.setup.backgroundColor = {108, 207, 203, 255};
  fx.scene.Start();
  EXPECT_EQ(Camera::Main(fx.scene), &main);
  RenderSettings::Of(fx.scene).fog.color = {82, 188, 184, 255};
  RenderSettings::Of(fx.scene).fog.enabled = true;

  RenderFrame frame = Gather();
  EXPECT_TRUE(frame.environment.hasCamera);
  // The sky is handed over in linear colour, while the fog keeps the colour as it was set.
  EXPECT_EQ(frame.environment.clearColor, (Color32{108, 207, 203, 255}.ToLinear()));
  EXPECT_TRUE(frame.environment.fog.enabled);
  EXPECT_EQ(frame.environment.fog.color, (Color32{82, 188, 184, 255}));
  // With the tagged camera inactive, the remaining active one serves, though it has no tag.
  mainObject.SetActive(false);
  EXPECT_EQ(Camera::Main(fx.scene), &other);
}

TEST_F(RenderFixture, ContactShadowLiesOnTheGroundAndFadesWithHeight) {
  GameObject& ball = fx.scene.CreateGameObject("ball");
  auto& shadow = ball.AddComponent<ContactShadow>();
  shadow.setup.groundHeight = -0.38f;
  fx.scene.Start();
  ball.transform().SetPosition(Vec3(1, -0.38f, 2));
  // Copied out by value because the gathered frame is a temporary; at throws if there is no
  // shadow, which fails the test.
  const ShadowDraw onGround = Gather().shadows.at(0);
  EXPECT_EQ(onGround.center, Vec3(1, -0.38f, 2));
  // 1.62 lies 2 units above the ground at -0.38.
  ball.transform().SetPosition(Vec3(1, 1.62f, 2));
  const ShadowDraw inFlight = Gather().shadows.at(0);
  EXPECT_LT(inFlight.opacity, onGround.opacity);
  EXPECT_LT(inFlight.radius, onGround.radius);
  // At 10.38 units up the shadow is dropped from the frame, not just drawn faint.
  ball.transform().SetPosition(Vec3(1, 10, 2));
  EXPECT_TRUE(Gather().shadows.empty());
}

}  // namespace
}  // namespace swish::testing
