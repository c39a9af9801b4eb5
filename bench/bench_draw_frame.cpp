// One drawn frame of a scene the size of a busy level, at the phone-sized 540x960: 320 lit
// meshes (track pieces, baskets, figures, coins, with patterns and fog), two 100-point arcs,
// three particle effects, contact shadows, name labels, and a UI of 200 quads and text. The
// time includes glFinish, so a software rasteriser's work is counted, not only its queueing.
// Needs a display (run it under xvfb-run on a machine without one); without one it is skipped.
#include <benchmark/benchmark.h>

#include <string>

#include "app/BoxGlyphFont.h"
#include "platform/render/Camera.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/FontAtlas.h"

namespace swish {
namespace {

constexpr int kWidth = 540, kHeight = 960;

void BuildLevel(Scene& scene) {
  GameObject& eye = scene.CreateGameObject("camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<Camera>().setup.backgroundColor = {108, 207, 203, 255};
  eye.transform().SetPositionAndRotation(Vec3(0, 4, -8),
                                         glm::angleAxis(glm::radians(15.0f), Vec3(1, 0, 0)));
  scene.CreateGameObject("sun").AddComponent<DirectionalLight>().transform().SetRotation(
      glm::angleAxis(glm::radians(50.0f), Vec3(1, 0.3f, 0)));
  RenderSettings::Of(scene).fog = {.enabled = true, .color = {82, 188, 184, 255}};

  const std::shared_ptr<const Mesh> shapes[] = {
      std::make_shared<Mesh>(MakeRoundedBox(Vec3(3, 0.4f, 6), 0.1f)),
      std::make_shared<Mesh>(MakeSphere(0.25f)), std::make_shared<Mesh>(MakeCapsule(0.3f, 1.6f)),
      std::make_shared<Mesh>(MakeTorus(0.5f, 0.05f)),
      std::make_shared<Mesh>(MakeCylinder(0.3f, 0.1f))};
  const MaterialPattern patterns[] = {MaterialPattern::None, MaterialPattern::Stripes,
                                      MaterialPattern::Panels, MaterialPattern::Seams};
  for (int i = 0; i < 320; ++i) {
    GameObject& object = scene.CreateGameObject("prop" + std::to_string(i));
    object.transform().SetPosition(
        Vec3(static_cast<float>(i % 5 - 2) * 2.5f, static_cast<float>(i % 3), i * 0.4f));
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.setup.mesh = shapes[i % 5];
    auto material = MakeMaterial("m", {static_cast<std::uint8_t>(i * 37), 120, 200, 255});
    material->pattern = patterns[i % 4];
    renderer.SetSharedMaterial(material);
    if (i % 5 == 1 || i % 5 == 2) object.AddComponent<ContactShadow>();
  }
  for (int i = 0; i < 2; ++i) {
    auto& line = scene.CreateGameObject("arc").AddComponent<LineRenderer>();
    std::vector<Vec3> arc;
    for (int k = 0; k < 100; ++k) {
      const float t = k * 0.02f;
      arc.push_back(Vec3(i * 1.0f, 1 + 8 * t - 4.9f * t * t, 10 * t));
    }
    line.SetPositionCount(100);
    line.SetPositions(arc);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& object = scene.CreateGameObject("sparks" + std::to_string(i));
    object.transform().SetPosition(Vec3(i - 1.0f, 1, 6 + i * 4.0f));
    auto& effect = object.AddComponent<ParticleSystem>();
    effect.setup.burstCount = 100;
    effect.setup.ratePerSecond = 100;
    effect.setup.lifetime = 1.0f;
  }
  for (int i = 0; i < 5; ++i) {
    GameObject& label = scene.CreateGameObject("name");
    label.transform().SetPosition(Vec3(i * 2.0f - 4, 2.5f, 8));
    label.AddComponent<TextMesh>().setup.text = "Player " + std::to_string(i);
  }
}

UiDrawList BuildUi(FontAtlas& font) {
  UiDrawList ui;
  for (int i = 0; i < 200; ++i) {
    const float x = static_cast<float>(i % 10) * 54.0f, y = static_cast<float>(i / 10) * 48.0f;
    const auto first = static_cast<std::uint32_t>(ui.vertices.size());
    for (const Vec2& p : {Vec2(x, y), Vec2(x + 50, y), Vec2(x + 50, y + 40), Vec2(x, y + 40)})
      ui.vertices.push_back({p, font.WhiteUv(), Color32{255, 255, 255, 96}});
    const auto start = static_cast<std::uint32_t>(ui.indices.size());
    ui.indices.insert(ui.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    ui.commands.push_back({start, 6, {}});
  }
  return ui;
}

void BM_DrawFrame540x960(benchmark::State& state) {
  std::string error;
  GlWindowOptions options;
  options.resizable = false;
  options.vsync = false;
  auto window = GlWindow::Open(options, error);
  if (!window) {
    state.SkipWithError(("no display (run under xvfb-run): " + error).c_str());
    return;
  }
  Scene scene;
  BuildLevel(scene);
  scene.Start();
  scene.Frame(1.0f / 60.0f);
  BoxGlyphFont font;
  const UiDrawList ui = BuildUi(font);
  GlRenderer renderer;
  RenderFrame frame;

  for (auto _ : state) {
    GatherRenderFrame(scene, static_cast<float>(kWidth) / kHeight, frame);
    renderer.Draw(frame, &ui, &font, kWidth, kHeight);
    glFinish();
  }
  state.counters["draws"] = static_cast<double>(frame.meshes.size());
  state.counters["drawn"] = renderer.meshCounts().drawn;
  state.counters["coarser"] = renderer.meshCounts().coarser;
  state.counters["particles"] = static_cast<double>(frame.sprites.size());
}
BENCHMARK(BM_DrawFrame540x960)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swish
