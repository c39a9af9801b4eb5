// The OpenGL renderer's pixels: sky, lit meshes, fog, effects and the UI pass, in a real window
// (under a virtual display where there is none).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "app/BoxGlyphFont.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshLevels.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/ui/UiPainter.h"
#include "tests/platform/render/GlTestDisplay.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/TempDir.h"

namespace swish::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Rgb {
  int r, g, b;
};
int Distance(Rgb a, Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct GlFixture : ::testing::Test {
  void SetUp() override {
    window = OpenTestWindowOrRerun(kWidth, kHeight);
    if (!window) return;  // each test returns at once too: it ran under xvfb-run, or skipped
    renderer = std::make_unique<GlRenderer>();
    GameObject& eye = fx.scene.CreateGameObject("camera");
    eye.SetTag("MainCamera");
    camera = &eye.AddComponent<Camera>();
    camera->setup.backgroundColor = kSky;
  }
  GameObject& AddBox(const Vec3& position, float size, Color32 color) {
    GameObject& box = fx.scene.CreateGameObject("box");
    box.transform().SetPosition(position);
    auto& mesh = box.AddComponent<MeshRenderer>();
    mesh.setup.mesh = std::make_shared<Mesh>(MakeBox(Vec3(size)));
    mesh.SetSharedMaterial(MakeMaterial("box", color));
    mesh.sharedMaterial()->unlit = true;
    return box;
  }
  void Draw(const UiDrawList* ui = nullptr) {
    RenderFrame frame;
    GatherRenderFrame(fx.scene, static_cast<float>(kWidth) / kHeight, frame);
    renderer->Draw(frame, ui, &font, kWidth, kHeight);
    pixels = ReadFramePixels(kWidth, kHeight);
  }
  // (x, y) from the top left of the picture.
  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  static constexpr Color32 kSky{108, 207, 203, 255};
  SceneFixture fx;
  std::unique_ptr<GlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  Camera* camera = nullptr;
  BoxGlyphFont font;
  std::vector<std::uint8_t> pixels;
};

TEST_F(GlFixture, SkyIsTheBackgroundColourAndFogTintsWhatIsFarAway) {
  if (!window) return;
  const Color32 red{220, 30, 30, 255}, fog{255, 170, 211, 255};
  AddBox(Vec3(-2, 0, 8), 2.0f, red);     // near, left of centre
  AddBox(Vec3(40, 0, 140), 30.0f, red);  // far, right of centre
  RenderSettings& settings = RenderSettings::Of(fx.scene);
  settings.fog = {.enabled = true, .color = fog, .start = 10.0f, .end = 150.0f};
  fx.scene.Start();
  Draw();

  EXPECT_EQ(Distance(At(5, 5), kSky), 0) << "only sky in the corner";
  // With a 60 degree view, 1 unit across at distance d is 480 / (d tan 30) pixels high.
  const Rgb near = At(80, kHeight / 2);
  const Rgb far = At(480, kHeight / 2);
  EXPECT_LT(Distance(near, red), Distance(near, fog));
  EXPECT_LT(Distance(far, fog), Distance(far, red)) << "the far box is mostly fog";
  EXPECT_GT(Distance(far, fog), 0) << "but not all fog";
}

TEST_F(GlFixture, LitFacesTowardsTheLightAreBrighterThanThoseAway) {
  if (!window) return;
  GameObject& box = AddBox(Vec3(0, 0, 6), 2.0f, {200, 200, 200, 255});
  box.GetComponent<MeshRenderer>()->sharedMaterial()->unlit = false;
  box.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)));
  GameObject& sun = fx.scene.CreateGameObject("sun");
  sun.AddComponent<DirectionalLight>();
  // Shining from the left: travelling along +x.
  sun.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
  fx.scene.Start();
  Draw();
  const Rgb left = At(kWidth / 2 - 40, kHeight / 2), right = At(kWidth / 2 + 40, kHeight / 2);
  EXPECT_GT(left.r, right.r + 40);
}

// Behind the camera a mesh is not drawn at all; far away a sphere takes its stand-in and still
// shows, in its place and colour.
TEST_F(GlFixture, MeshesOutOfViewAreSkippedAndFarOnesDrawnWithTheirStandIns) {
  if (!window) return;
  const Color32 red{220, 30, 30, 255};
  const auto addSphere = [&](const Vec3& position) {
    GameObject& ball = AddBox(position, 1.0f, red);
    ball.GetComponent<MeshRenderer>()->setup.mesh = std::make_shared<Mesh>(MakeSphere(0.5f));
  };
  addSphere(Vec3(0, 1, 4));    // near: in full
  addSphere(Vec3(0, -1, 40));  // far: about 12 pixels across
  addSphere(Vec3(0, 0, -5));   // behind
  fx.scene.Start();
  Draw();
  const GlMeshPass::Counts& counts = renderer->meshCounts();
  EXPECT_EQ(counts.culled, 1);
  EXPECT_EQ(counts.drawn, 2);
  EXPECT_EQ(counts.coarser, 1);
  // 1 unit at distance d is 480 / (d tan 30) pixels: the far ball is 21 pixels below centre.
  EXPECT_LT(Distance(At(kWidth / 2, kHeight / 2 + 21), red), 3);
}

// A mesh made when first drawn keeps none of its arrays, draws as the same mesh made up front,
// and is made again for a renderer that starts afresh (as after a lost context).
TEST_F(GlFixture, MeshesMadeWhenDrawnLookAsMadeUpFrontAndAreMadeAgainForANewRenderer) {
  if (!window) return;
  MeshLevels levels({0.1f});
  levels.Append(Shape::Sphere(0.5f), glm::translate(Mat4(1.0f), Vec3(-0.4f, 0.0f, 0.0f)));
  levels.Append(Shape::RoundedBox(Vec3(0.6f), 0.1f), glm::translate(Mat4(1.0f), Vec3(0.5f, 0, 0)),
                1);
  const auto lazy = std::make_shared<const Mesh>(levels.Finish());
  ASSERT_TRUE(lazy->recipe);
  GameObject& kit = AddBox(Vec3(0, 0, 4), 1.0f, {220, 30, 30, 255});
  auto& drawn = *kit.GetComponent<MeshRenderer>();
  drawn.SetMaterials(
      {MakeMaterial("ball", {220, 30, 30, 255}), MakeMaterial("block", {40, 60, 200, 255})});
  fx.scene.Start();
  drawn.setup.mesh = std::make_shared<const Mesh>(lazy->recipe());
  Draw();
  const std::vector<std::uint8_t> upFront = pixels;
  // The ball is 83 pixels left of the centre, the block 104 right of it.
  ASSERT_GT(Distance(At(kWidth / 2 - 83, kHeight / 2), kSky), 60);
  ASSERT_GT(Distance(At(kWidth / 2 + 104, kHeight / 2), kSky), 60);
  drawn.setup.mesh = lazy;
  Draw();
  EXPECT_TRUE(pixels == upFront);
  EXPECT_TRUE(lazy->positions.empty() && lazy->subMeshes.empty()) << "nothing kept once drawn";
  renderer = std::make_unique<GlRenderer>();
  Draw();
  EXPECT_TRUE(pixels == upFront);
}

// Indices take two bytes where they can; a mesh with more vertices than two bytes can name
// still draws the ones past them.
TEST_F(GlFixture, MeshesWithMoreVerticesThanTwoByteIndicesReachStillDrawWhole) {
  if (!window) return;
  GameObject& box = AddBox(Vec3(0, 0, 5), 1.0f, {220, 30, 30, 255});
  auto mesh = std::make_shared<Mesh>();
  mesh->positions.assign(70000, Vec3(0.0f, 50.0f, 0.0f));  // out of sight
  mesh->normals.assign(70000, Vec3(0.0f, 0.0f, -1.0f));
  mesh->Append(MakeBox(Vec3(1.0f)), Mat4(1.0f));
  box.GetComponent<MeshRenderer>()->setup.mesh = mesh;
  fx.scene.Start();
  Draw();
  EXPECT_LT(Distance(At(kWidth / 2, kHeight / 2), {220, 30, 30, 255}), 3);
}

// Fog fades a stand-in's difference with the rest of the colour: deep in it, the stand-in is
// drawn nearer than in clear air.
TEST_F(GlFixture, FogLetsStandInsBeDrawnNearer) {
  if (!window) return;
  GameObject& ball = AddBox(Vec3(0, 0, 20), 1.0f, {220, 30, 30, 255});
  ball.GetComponent<MeshRenderer>()->setup.mesh = std::make_shared<Mesh>(MakeSphere(0.5f));
  fx.scene.Start();
  Draw();
  EXPECT_EQ(renderer->meshCounts().coarser, 0) << "in clear air the ball is near enough to tell";
  RenderSettings::Of(fx.scene).fog = {.enabled = true, .start = 0.0f, .end = 22.0f};
  Draw();
  EXPECT_EQ(renderer->meshCounts().coarser, 1) << "a tenth of its colour shows through the fog";
}

// A skinned mesh is where its bones have carried its parts, wherever its own object stands.
TEST_F(GlFixture, SkinnedMeshesAreCulledWhereTheirBonesHaveCarriedThem) {
  if (!window) return;
  const Color32 red{220, 30, 30, 255};
  auto mesh = std::make_shared<Mesh>();
  mesh->Append(MakeBox(Vec3(1.0f)), Mat4(1.0f), 0, 1);  // all of it on the hand
  const auto addFigure = [&]() -> GameObject& {
    GameObject& root = fx.scene.CreateGameObject("figure");
    GameObject& hand = fx.scene.CreateGameObject("hand", &root.transform());
    auto& skinned = root.AddComponent<SkinnedMeshRenderer>();
    skinned.setup.mesh = mesh;
    skinned.SetSharedMaterial(MakeMaterial("skin", red));
    skinned.sharedMaterial()->unlit = true;
    skinned.skin.bones = {RefTo(root), RefTo(hand)};
    return root;
  };
  GameObject& reachingBack = addFigure();
  GameObject& reachingOut = addFigure();
  fx.scene.Start();
  reachingBack.transform().SetPosition(Vec3(0, 0, 5));
  reachingBack.transform().GetChild(0).SetLocalPosition(Vec3(0, 0, -15));
  reachingOut.transform().SetPosition(Vec3(0, 0, -10));
  reachingOut.transform().GetChild(0).SetLocalPosition(Vec3(0, 0, 20));
  Draw();
  const GlMeshPass::Counts& counts = renderer->meshCounts();
  EXPECT_EQ(counts.culled, 1);
  EXPECT_EQ(counts.drawn, 1);
  EXPECT_LT(Distance(At(kWidth / 2, kHeight / 2), red), 3) << "the hand held out, in view";
}

TEST_F(GlFixture, LinesParticlesAndTextAreDrawnInTheScene) {
  if (!window) return;
  GameObject& arc = fx.scene.CreateGameObject("arc");
  auto& line = arc.AddComponent<LineRenderer>();
  line.setup.width = 0.2f;
  line.setup.color = {255, 255, 0, 255};
  GameObject& sparks = fx.scene.CreateGameObject("sparks");
  sparks.transform().SetPosition(Vec3(0, -2, 10));
  auto& effect = sparks.AddComponent<ParticleSystem>();
  effect.setup.burstCount = 200;
  effect.setup.startSize = 1.0f;
  effect.setup.startColor = {0, 0, 255, 255};
  effect.setup.startSpeedMin = effect.setup.startSpeedMax = 0.0f;
  GameObject& label = fx.scene.CreateGameObject("label");
  label.transform().SetPosition(Vec3(0, 3, 10));
  auto& text = label.AddComponent<TextMesh>();
  text.setup = {.text = "You", .characterSize = 1.0f, .color = {255, 0, 255, 255}};
  fx.scene.Start();
  line.SetPositionCount(2);
  line.SetPositions({Vec3(-3, 0, 10), Vec3(3, 0, 10)});
  Draw();

  const int y = kHeight / 2;
  EXPECT_LT(Distance(At(kWidth / 2 + 60, y), {255, 255, 0, 255}), 10) << "the line";
  const Rgb spark = At(kWidth / 2, kHeight / 2 + 166);  // 2 units below the centre, 10 ahead
  EXPECT_GT(spark.b, spark.r + 60) << "the particles";
  bool magenta = false, ink = false;
  for (int x = kWidth / 2 - 80; x < kWidth / 2 + 80; ++x) {
    magenta |= Distance(At(x, kHeight / 2 - 240), {255, 0, 255, 255}) < 10;
    ink |= Distance(At(x, kHeight / 2 - 240), {27, 38, 74, 255}) < 10;
  }
  EXPECT_TRUE(magenta) << "the label";
  EXPECT_TRUE(ink) << "its outline";
  // Nothing spills into the far corner.
  EXPECT_EQ(Distance(At(kWidth - 3, kHeight - 3), kSky), 0);
}

TEST_F(GlFixture, UiIsDrawnInWindowPixelsOverTheSceneAndClipped) {
  if (!window) return;
  AddBox(Vec3(0, 0, 5), 1.0f, {0, 0, 0, 255});  // 92 pixels round the centre
  fx.scene.Start();
  UiDrawList ui;
  const auto quad = [&](float x0, float y0, float x1, float y1, Color32 color, UiClipRect clip) {
    const auto first = static_cast<std::uint32_t>(ui.vertices.size());
    const Vec2 uv = font.WhiteUv();
    for (const Vec2& p : {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)})
      ui.vertices.push_back({p, uv, color});
    const auto start = static_cast<std::uint32_t>(ui.indices.size());
    ui.indices.insert(ui.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    ui.commands.push_back({start, 6, clip});
  };
  quad(0, 0, 100, 50, {255, 0, 0, 255}, {});
  // A green bar over the middle, clipped to its left half.
  quad(170, 470, 370, 490, {0, 255, 0, 255}, {170, 0, 100, 960});
  Draw(&ui);

  EXPECT_LT(Distance(At(10, 10), {255, 0, 0, 255}), 3) << "top left is the top left";
  EXPECT_EQ(Distance(At(10, 60), kSky), 0);
  EXPECT_LT(Distance(At(200, 480), {0, 255, 0, 255}), 3);
  EXPECT_LT(Distance(At(300, 480), {0, 0, 0, 255}), 3) << "clipped away: the box shows";

  // A UI that covers the window hides the scene (which is then not drawn at all).
  UiDrawList cover;
  UiPainter(cover, font.WhiteUv(), Vec2(kWidth, kHeight))
      .AddRect({{0, 0}, {kWidth, kHeight}}, {0, 0, 255, 255});
  Draw(&cover);
  EXPECT_EQ(Distance(At(270, 480), {0, 0, 255, 255}), 0);
  // Between opaque bars the scene is drawn in the band they leave.
  UiDrawList bars;
  UiPainter painter(bars, font.WhiteUv(), Vec2(kWidth, kHeight));
  painter.AddRect({{0, 0}, {kWidth, 420}}, {0, 0, 255, 255});
  painter.AddRect({{0, 460}, {kWidth, 500}}, {0, 0, 255, 255});
  Draw(&bars);
  EXPECT_LT(Distance(At(270, 440), {0, 0, 0, 255}), 3) << "the box, in the band";
  EXPECT_EQ(Distance(At(270, 470), {0, 0, 255, 255}), 0);
}

TEST_F(GlFixture, WhatStaysAsItWasIsShownFromAPictureOverTheSceneAsItIsNow) {
  if (!window) return;
  GameObject& box = AddBox(Vec3(0, 0, 5), 1.0f, {0, 0, 0, 255});
  fx.scene.Start();
  std::vector<GlyphQuad> glyph;
  font.LayoutLine("A", 100.0f, glyph);  // 44 x 70 px from (8, -70)
  enum class Under { kScene, kCover, kBars };
  // Panels and a label; a bar at the foot, and a marker over all that may move.
  const auto ui = [&](Color32 bar, Under under, float marker = 0.0f) {
    UiDrawList list;
    UiPainter painter(list, font.WhiteUv(), Vec2(kWidth, kHeight));
    if (under == Under::kCover) painter.AddRect({{0, 0}, {kWidth, kHeight}}, {20, 30, 90, 255});
    if (under == Under::kBars) {  // the scene shows between them, under the panels
      painter.AddRect({{0, 0}, {kWidth, 380}}, {20, 30, 90, 255});
      painter.AddRect({{0, 600}, {kWidth, 360}}, {20, 30, 90, 255});
    }
    painter.AddRect({{200, 400}, {140, 160}}, {255, 255, 255, 120});  // over the box
    painter.AddRect({{240, 440}, {60, 80}}, {255, 200, 0, 90});       // and over that
    painter.AddRect({{0, 900}, {kWidth, 40}}, bar);
    painter.BeginText({});
    painter.AddGlyph(glyph[0], {.fill = {255, 0, 0, 255},
                                .outline = {0, 0, 255, 255},
                                .outlineWidth = 10.0f,
                                .shadow = {0, 0, 0, 128},
                                .shadowOffset = {0.0f, 20.0f}});
    painter.BeginText({});  // a second label, then the marker over both
    painter.AddGlyph(glyph[0], {.fill = {0, 0, 255, 255}});
    painter.SetClip({});
    painter.AddRect({{180.0f + marker, 420}, {50, 50}}, {255, 0, 255, 140});
    painter.Finish();
    return list;
  };
  // What a renderer that has drawn nothing before draws.
  const auto fresh = [&](const UiDrawList& list) {
    GlRenderer first;
    RenderFrame frame;
    GatherRenderFrame(fx.scene, static_cast<float>(kWidth) / kHeight, frame);
    first.Draw(frame, &list, &font, kWidth, kHeight);
    return ReadFramePixels(kWidth, kHeight);
  };
  // How far apart two frames are, in the channel that differs most.
  const auto apart = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
    return most;
  };
  for (const Under under : {Under::kScene, Under::kCover, Under::kBars}) {
    const int kind = static_cast<int>(under);
    const UiDrawList list = ui({0, 160, 0, 255}, under);
    const std::vector<std::uint8_t> drawn = fresh(list);
    // Drawn as it is twice, into the picture the third time, from it alone the fourth.
    std::vector<std::uint8_t> third;
    for (int frame = 1; frame <= 4; ++frame) {
      Draw(&list);
      EXPECT_LE(apart(drawn, pixels), 2) << "under " << kind << ", frame " << frame;
      if (frame == 3) third = pixels;
    }
    EXPECT_EQ(apart(third, pixels), 0) << "under " << kind;
    // The marker moves every frame: what lies under it stays in the picture.
    for (int frame = 1; frame <= 5; ++frame) {
      const UiDrawList moved = ui({0, 160, 0, 255}, under, 20.0f * float(frame));
      Draw(&moved);
      EXPECT_LE(apart(fresh(moved), pixels), 2) << "under " << kind << ", moved " << frame;
    }
  }
  // The scene moves under the picture; then the UI changes, and its picture with it.
  const UiDrawList list = ui({0, 160, 0, 255}, Under::kScene);
  for (int frame = 0; frame < 4; ++frame) Draw(&list);
  EXPECT_LT(Distance(At(230, 480), {120, 120, 120, 255}), 6) << "the box under the white panel";
  box.transform().SetPosition(Vec3(3, 0, 5));
  Draw(&list);
  EXPECT_GT(Distance(At(230, 480), {120, 120, 120, 255}), 40) << "the box has gone from there";
  const UiDrawList changed = ui({200, 0, 200, 255}, Under::kScene);
  for (int frame = 0; frame < 4; ++frame) {
    Draw(&changed);
    EXPECT_EQ(Distance(At(270, 920), {200, 0, 200, 255}), 0) << frame;
  }
}

TEST_F(GlFixture, GlyphOutlinesAndShadowsGoUnderTheirLabelsFillsAndLabelsOverWhatWentBefore) {
  if (!window) return;
  fx.scene.Start();
  std::vector<GlyphQuad> box;
  font.LayoutLine("A", 100.0f, box);  // 44 x 70 px from (8, -70), with 35 px of room
  const auto at = [&](Vec2 origin) {
    GlyphQuad q = box[0];
    q.min += origin - Vec2(8, -70);
    q.max += origin - Vec2(8, -70);
    return q;
  };
  constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 160, 0, 255},
      kGrey{128, 128, 128, 255};
  UiDrawList ui;
  UiPainter painter(ui, font.WhiteUv());
  // A label of two glyphs 6 px apart, outlined 12 px wide, its shadow 30 px down; a panel over
  // its left; a second label, whose outline reaches over the panel.
  painter.BeginText({});
  const GlyphLook first{.fill = kRed,
                        .outline = kBlue,
                        .outlineWidth = 12.0f,
                        .shadow = kGreen,
                        .shadowOffset = {0.0f, 30.0f}};
  painter.AddGlyph(at({108, 130}), first);  // to (152, 200)
  painter.AddGlyph(at({158, 130}), first);
  painter.AddRect({{100, 120}, {30, 120}}, kGrey);
  painter.BeginText({});
  painter.AddGlyph(at({60, 150}), {.fill = kRed, .outline = kBlue, .outlineWidth = 12.0f});
  painter.Finish();
  Draw(&ui);

  struct Expected {
    int x, y;
    Color32 color;
    const char* what;
  };
  for (const Expected& e : {
           Expected{147, 165, kRed, "the first glyph, under its neighbour's outline"},
           {155, 165, kBlue, "the outlines between them"},
           {140, 205, kBlue, "the outline over the shadow"},
           {140, 220, kGreen, "the shadow"},
           {120, 165, kGrey, "the panel over the first label"},
           {110, 165, kBlue, "the second label's outline over the panel"},
           {85, 185, kRed, "the second label"},
       })
    EXPECT_LT(Distance(At(e.x, e.y), e.color), 12) << e.what;
  EXPECT_EQ(Distance(At(300, 300), kSky), 0);
}

TEST(DesktopHost, SavesTheFrameAsPngAfterTheFramesAskedFor) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "no xvfb-run";
  TempDir temp;
  const std::filesystem::path& dir = temp.path();
  const auto png = dir / "out.png";
  const std::string run = std::string("'") + SWISHLINE_BINARY + "' --data-dir '" + dir.string() +
                          "' --frames 5 --screenshot ";
  ASSERT_EQ(RunUnderXvfb(run + "'" + png.string() + "'"), 0);
  std::ifstream file(png, std::ios::binary);
  std::vector<unsigned char> header(24);
  file.read(reinterpret_cast<char*>(header.data()), 24);
  ASSERT_TRUE(file);
  EXPECT_EQ(std::string(header.begin() + 1, header.begin() + 4), "PNG");
  const auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  EXPECT_EQ(be32(16), 540);
  EXPECT_EQ(be32(20), 960);

  // A folder that is not there is refused before the run; a device that takes no bytes (a
  // full disk) is found out when the frame is saved.
  EXPECT_EQ(WEXITSTATUS(RunUnderXvfb(run + "'" + (dir / "missing" / "out.png").string() + "'")), 2);
  EXPECT_EQ(WEXITSTATUS(RunUnderXvfb(run + "'/dev/full'")), 1);
}

}  // namespace
}  // namespace swish::testing
