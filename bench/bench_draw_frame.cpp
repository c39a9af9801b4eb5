// One drawn frame of a scene the size of a busy level, at the phone-sized 540x960: 320 lit
// meshes (track pieces, baskets, figures, coins, with patterns and fog), two 100-point arcs,
// three particle effects, contact shadows, name labels, and a UI of 200 quads and text. The
// time includes glFinish, so a software rasteriser's work is counted, not only its queueing.
//
// Beside it, what a race draws over its meshes, alone: the nets of four baskets (24 thin strings
// of 6 points each), the preview arc of a charged throw, a ball's trail, a basket's burst and
// coin sparkles, a dozen contact shadows and five name labels; no meshes and no UI, so the time
// is the effects pass's own.
//
// For instruction counts that the machine's load does not move, run under callgrind with
// LP_NUM_THREADS=0 (the driver then rasterises on the calling thread) and
// --toggle-collect='*TimedFrame*', and divide by the calls of TimedFrame.
// Needs a display (run it under xvfb-run on a machine without one); without one it is skipped.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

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

void BuildEffects(Scene& scene) {
  GameObject& eye = scene.CreateGameObject("camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<Camera>().setup.backgroundColor = {108, 207, 203, 255};
  eye.transform().SetPositionAndRotation(Vec3(0, 3, -6),
                                         glm::angleAxis(glm::radians(12.0f), Vec3(1, 0, 0)));
  RenderSettings::Of(scene).fog = {.enabled = true, .color = {82, 188, 184, 255}};

  for (int basket = 0; basket < 4; ++basket) {
    const Vec3 hoop(0.0f, 3.0f, 8.0f + 25.0f * static_cast<float>(basket));
    for (int s = 0; s < 24; ++s) {
      auto& string = scene.CreateGameObject("NetString").AddComponent<LineRenderer>();
      string.setup.width = 0.02f;
      std::vector<Vec3> points;
      const float angle = glm::radians(15.0f * static_cast<float>(s));
      for (int k = 0; k < 6; ++k) {
        const float radius = 0.23f * (1.0f - 0.076f * static_cast<float>(k));
        points.push_back(hoop + Vec3(radius * std::cos(angle + 0.1f * static_cast<float>(k)),
                                     -0.08f * static_cast<float>(k),
                                     radius * std::sin(angle + 0.1f * static_cast<float>(k))));
      }
      string.SetPositionCount(6);
      string.SetPositions(points);
    }
  }
  auto& arc = scene.CreateGameObject("Arc").AddComponent<LineRenderer>();
  arc.setup.width = 0.08f;
  std::vector<Vec3> points;
  for (int k = 0; k < 30; ++k) {
    const float t = static_cast<float>(k) * 0.1f;
    points.push_back(Vec3(0.0f, 1.5f + 7.0f * t - 4.9f * t * t, 3.0f * t));
  }
  arc.SetPositionCount(30);
  arc.SetPositions(points);

  struct Burst {
    Vec3 at;
    int count;
    float size;
  };
  for (const Burst& b : {Burst{Vec3(0, 2, 4), 30, 0.2f}, Burst{Vec3(0, 3, 8), 60, 0.15f},
                         Burst{Vec3(0.5f, 1, 12), 40, 0.25f}}) {
    GameObject& object = scene.CreateGameObject("Burst");
    object.transform().SetPosition(b.at);
    auto& effect = object.AddComponent<ParticleSystem>();
    effect.setup.burstCount = b.count;
    effect.setup.ratePerSecond = 0.0f;
    effect.setup.lifetime = 100.0f;  // still there at every iteration
    effect.setup.startSize = effect.setup.endSize = b.size;
  }
  for (int i = 0; i < 12; ++i) {
    GameObject& object = scene.CreateGameObject("Shadowed");
    object.transform().SetPosition(
        Vec3(static_cast<float>(i % 4) - 1.5f, 0.3f, 2.0f + static_cast<float>(i)));
    object.AddComponent<ContactShadow>();
  }
  for (const char* name : {"Kai", "buzzerbeat", "Ace", "dunkmaster99", "Player"}) {
    GameObject& label = scene.CreateGameObject("Name");
    label.transform().SetPosition(Vec3(static_cast<float>(std::string(name).size()) - 4, 2.5f, 6));
    label.AddComponent<TextMesh>().setup.text = name;
  }
}

// The phone-sized window the frames are drawn in; null, with the benchmark skipped, when there
// is no display.
std::unique_ptr<GlWindow> OpenWindow(benchmark::State& state) {
  std::string error;
  GlWindowOptions options;
  options.resizable = false;
  options.vsync = false;
  auto window = GlWindow::Open(options, error);
  if (!window) state.SkipWithError(("no display (run under xvfb-run): " + error).c_str());
  return window;
}

void DrawFrame(Scene& scene, GlRenderer& renderer, RenderFrame& frame, const UiDrawList* ui,
               FontAtlas& font) {
  GatherRenderFrame(scene, static_cast<float>(kWidth) / kHeight, frame);
  renderer.Draw(frame, ui, &font, kWidth, kHeight);
  glFinish();
}

// The frames that are counted: not the set-up, nor the first frame (which compiles the driver's
// shaders).
[[gnu::noinline]] void TimedFrame(Scene& scene, GlRenderer& renderer, RenderFrame& frame,
                                  const UiDrawList* ui, FontAtlas& font) {
  DrawFrame(scene, renderer, frame, ui, font);
}

void BM_DrawFrame540x960(benchmark::State& state) {
  const auto window = OpenWindow(state);
  if (!window) return;
  Scene scene;
  BuildLevel(scene);
  scene.Start();
  scene.Frame(1.0f / 60.0f);
  BoxGlyphFont font;
  const UiDrawList ui = BuildUi(font);
  GlRenderer renderer;
  RenderFrame frame;

  DrawFrame(scene, renderer, frame, &ui, font);
  for (auto _ : state) TimedFrame(scene, renderer, frame, &ui, font);
  state.counters["draws"] = static_cast<double>(frame.meshes.size());
  state.counters["drawn"] = renderer.meshCounts().drawn;
  state.counters["coarser"] = renderer.meshCounts().coarser;
  state.counters["particles"] = static_cast<double>(frame.sprites.size());
}
BENCHMARK(BM_DrawFrame540x960)->Unit(benchmark::kMillisecond);

void BM_EffectsPass540x960(benchmark::State& state) {
  const auto window = OpenWindow(state);
  if (!window) return;
  Scene scene;
  BuildEffects(scene);
  scene.Start();
  scene.Frame(1.0f / 60.0f);
  BoxGlyphFont font;
  GlRenderer renderer;
  RenderFrame frame;

  DrawFrame(scene, renderer, frame, nullptr, font);
  for (auto _ : state) TimedFrame(scene, renderer, frame, nullptr, font);
  state.counters["lines"] = static_cast<double>(frame.lines.size());
  state.counters["particles"] = static_cast<double>(frame.sprites.size());
  state.counters["shadows"] = static_cast<double>(frame.shadows.size());
}
BENCHMARK(BM_EffectsPass540x960)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swish
