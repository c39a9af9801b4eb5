// The scene's meshes as a player sees them: the bot plays five minutes on a fresh store (it
// passes through all five environments), and every sixth frame is drawn at 540x960 with the
// real renderer, the UI left out. Reports per environment the draw calls, triangles, meshes
// drawn with a coarser stand-in, and the draw time of a frame (median and p99, glFinish
// included, so a software rasteriser's work is counted); and the most the meshes' vertex and
// index buffers took. Needs a display (run it under xvfb-run
// on a machine without one); without one it is skipped.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BotRun.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"

namespace swish {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr long long kFrames = 5 * 60 * 60;
constexpr long long kDrawEvery = 6;
constexpr float kFrame = 1.0f / 60.0f;
// By environment number, 1 to 5: the names their scenery objects carry.
constexpr std::array<const char*, 5> kEnvironments{"CityStreets", "Island", "Rooftops", "Boulevard",
                                                   "Beach"};

struct Samples {
  std::vector<double> ms;
  double drawn = 0, triangles = 0, coarser = 0;
};

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// The environment the scene holds now, 0 to 4; -1 for none.
int EnvironmentOf(const Scene& scene) {
  for (std::size_t i = 0; i < kEnvironments.size(); ++i)
    if (scene.Find(kEnvironments[i])) return static_cast<int>(i);
  return -1;
}

void BM_SceneryOfFiveEnvironments(benchmark::State& state) {
  std::string error;
  GlWindowOptions options;
  options.resizable = false;
  options.vsync = false;
  options.highDpi = false;
  options.width = kWidth;
  options.height = kHeight;
  auto window = GlWindow::Open(options, error);
  if (!window) {
    state.SkipWithError(("no display (run under xvfb-run): " + error).c_str());
    return;
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("swishline-bench-scenery-" + std::to_string(getpid()));
  std::array<Samples, kEnvironments.size()> perEnvironment;
  std::size_t bufferBytes = 0;  // the most the mesh buffers took
  for (auto _ : state) {
    bench::BotRun run(dir);
    GlRenderer renderer;
    RenderFrame frame;
    for (long long f = 0; f < kFrames; ++f) {
      run.session->BeforeFrame(f, kFrame);
      run.scene.Frame(kFrame);
      run.session->AfterFrame(f, kFrame);
      if (f % kDrawEvery != 0) continue;
      const int environment = EnvironmentOf(run.scene);
      if (environment < 0) continue;
      GatherRenderFrame(run.scene, static_cast<float>(kWidth) / kHeight, frame);
      const auto start = std::chrono::steady_clock::now();
      renderer.Draw(frame, nullptr, nullptr, kWidth, kHeight);
      glFinish();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      Samples& samples = perEnvironment[static_cast<std::size_t>(environment)];
      samples.ms.push_back(took.count());
      samples.drawn += renderer.meshCounts().drawn;
      samples.triangles += static_cast<double>(renderer.meshCounts().triangles);
      samples.coarser += renderer.meshCounts().coarser;
      bufferBytes = std::max(bufferBytes, renderer.meshCounts().bufferBytes);
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["mesh_buffers_mb"] = static_cast<double>(bufferBytes) / (1024.0 * 1024.0);
  for (std::size_t i = 0; i < kEnvironments.size(); ++i) {
    const Samples& samples = perEnvironment[i];
    if (samples.ms.empty()) continue;
    const double n = static_cast<double>(samples.ms.size());
    const std::string env = "env" + std::to_string(i + 1) + "_";
    state.counters[env + "draws"] = samples.drawn / n;
    state.counters[env + "triangles"] = samples.triangles / n;
    state.counters[env + "coarser"] = samples.coarser / n;
    state.counters[env + "ms_median"] = Percentile(samples.ms, 0.5);
    state.counters[env + "ms_p99"] = Percentile(samples.ms, 0.99);
  }
}
BENCHMARK(BM_SceneryOfFiveEnvironments)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace swish
