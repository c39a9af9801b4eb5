// The settings store on the frame thread: a run of SetInt calls on a real file, timed one by
// one, while a level is being played (argument 1) and at the menu (0). In play the goal is a
// median write under 0.1 ms and no write over 1 ms at the 99.9th percentile, which holds only
// while checkpoints stay out of the frame's way. At the menu the store folds its log in every
// megabyte, before the write returns, so a burst this long pays for a checkpoint every 250
// writes. The size of the write-ahead log at the end shows that it stays bounded.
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
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "progress.db";
  std::vector<double> writeMs(kWrites);
  double medianMs = 0;
  double p999Ms = 0;
  double maxMs = 0;
  double logMb = 0;
  for (auto _ : state) {
    auto store = swish::SettingsStore::Open(file.string());
    store->SetPlayInProgress(state.range(0) == 1);
    for (int i = 0; i < kWrites; ++i) {
      // The keys of a level end, over and over, as the game writes them.
      const char* key = i % 3 == 0 ? "Gems" : i % 3 == 1 ? "Level" : "High Score";
      const auto start = std::chrono::steady_clock::now();
      store->SetInt(key, i);
      writeMs[i] =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
    }
    std::error_code ignored;
    logMb = std::max(
        logMb,
        static_cast<double>(std::filesystem::file_size(dir / "progress.db-wal", ignored)) / 1e6);
    std::sort(writeMs.begin(), writeMs.end());
    medianMs = writeMs[kWrites / 2];
    p999Ms = std::max(p999Ms, writeMs[kWrites - kWrites / 1000]);
    maxMs = std::max(maxMs, writeMs.back());
  }
  state.counters["median_ms"] = medianMs;
  state.counters["p99.9_ms"] = p999Ms;
  state.counters["max_ms"] = maxMs;
  state.counters["log_MB"] = logMb;
  state.SetItemsProcessed(state.iterations() * kWrites);
  std::filesystem::remove_all(dir);
}
BENCHMARK(SetIntInARow)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(1)->Arg(0);

}  // namespace
