// The OpenGL renderer's pixels: sky, lit meshes, fog, effects and the UI pass, in a real window
// (under a virtual display where there is none).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/BoxGlyphFont.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Screenshot.h"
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
  bool magenta = false;
  for (int x = kWidth / 2 - 80; x < kWidth / 2 + 80; ++x)
    magenta |= Distance(At(x, kHeight / 2 - 240), {255, 0, 255, 255}) < 10;
  EXPECT_TRUE(magenta) << "the label";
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
