// The settings store on the frame thread: a run of SetInt calls on a real file, timed one by one.
// The goal is a median write under 0.1 ms and no single write over 1 ms, which holds only while
// checkpoints stay off the frame thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/SettingsStore.h"

namespace {

constexpr int kWrites = 10'000;

void SetIntInARow(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("swishline-bench-store-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::vector<double> writeMs(kWrites);
  double medianMs = 0;
  double maxMs = 0;
  for (auto _ : state) {
    auto store = swish::SettingsStore::Open((dir / "progress.db").string());
    for (int i = 0; i < kWrites; ++i) {
      // The keys of a level end, over and over, as the game writes them.
      const char* key = i % 3 == 0 ? "Gems" : i % 3 == 1 ? "Level" : "High Score";
      const auto start = std::chrono::steady_clock::now();
      store->SetInt(key, i);
      writeMs[i] =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
    }
    std::sort(writeMs.begin(), writeMs.end());
    medianMs = writeMs[kWrites / 2];
    maxMs = std::max(maxMs, writeMs.back());
  }
  state.counters["median_ms"] = medianMs;
  state.counters["max_ms"] = maxMs;
  state.SetItemsProcessed(state.iterations() * kWrites);
  std::filesystem::remove_all(dir);
}
BENCHMARK(SetIntInARow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
