// The bot's long run: ten minutes of game time in the headless frame loop, the bot at skill 0.8
// on a fresh store, about forty levels. Reports the wall time of a frame (median, p99, max) and
// its split into input and UI routing, physics, the game's updates and the draw lists, with
// the memory the process holds (peak, and growth per simulated hour after the first two
// minutes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "bench/BotRun.h"
#include "platform/scene/Scene.h"

namespace swish {
namespace {

constexpr double kSeconds = 600.0;
constexpr float kFrame = 1.0f / 60.0f;

// Resident and peak resident memory of this process, in bytes.
struct Memory {
  double resident = 0, peak = 0;
};
Memory ReadMemory() {
  std::ifstream status("/proc/self/status");
  Memory memory;
  for (std::string line; std::getline(status, line);) {
    std::istringstream words(line);
    std::string key;
    double kb = 0;
    words >> key >> kb;
    if (key == "VmRSS:") memory.resident = kb * 1024;
    if (key == "VmHWM:") memory.peak = kb * 1024;
  }
  return memory;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void BM_BotPlaysTenMinutes(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("swishline-bench-bot-" + std::to_string(getpid()));
  for (auto _ : state) {
    bench::BotRun run(dir);
    Scene& scene = run.scene;
    PlaySession* const session = run.session.get();

    const long long frames = static_cast<long long>(kSeconds * 60);
    // Sized and zero-filled up front rather than reserved: a reservation this large is mapped
    // lazily, so its pages would turn resident frame by frame and count as the game's growth.
    const std::size_t samples = static_cast<std::size_t>(frames);
    std::vector<double> total(samples), input(samples), physics(samples), update(samples),
        render(samples);
    Memory afterTwoMinutes;
    for (long long f = 0; f < frames; ++f) {
      session->BeforeFrame(f, kFrame);
      scene.Frame(kFrame);
      const Scene::FrameTimes& t = scene.LastFrameTimes();
      const std::size_t i = static_cast<std::size_t>(f);
      input[i] = t.input;
      physics[i] = t.physics;
      update[i] = t.update;
      render[i] = t.render + t.destroy;
      total[i] = t.input + t.physics + t.update + t.render + t.destroy;
      session->AfterFrame(f, kFrame);
      if (f == 2 * 60 * 60) afterTwoMinutes = ReadMemory();
    }
    const Memory end = ReadMemory();
    const double us = 1e6;
    state.counters["frame_median_us"] = Percentile(total, 0.5) * us;
    state.counters["frame_p99_us"] = Percentile(total, 0.99) * us;
    state.counters["frame_max_us"] = Percentile(total, 1.0) * us;
    const auto mean = [](const std::vector<double>& v) {
      double sum = 0;
      for (double x : v) sum += x;
      return sum / static_cast<double>(v.size());
    };
    state.counters["input_ui_mean_us"] = mean(input) * us;
    state.counters["physics_mean_us"] = mean(physics) * us;
    state.counters["physics_p99_us"] = Percentile(physics, 0.99) * us;
    state.counters["update_mean_us"] = mean(update) * us;
    state.counters["draw_lists_mean_us"] = mean(render) * us;
    state.counters["rss_peak_MB"] = end.peak / 1e6;
    state.counters["rss_growth_MB_per_hour"] =
        (end.resident - afterTwoMinutes.resident) / 1e6 * (3600.0 / (kSeconds - 120.0));
    state.counters["objects_at_end"] = static_cast<double>(scene.ObjectCount());
    session->End(frames);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BotPlaysTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace swish
