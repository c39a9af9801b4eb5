// The level build behind the menu: the race of level 16 (four segments, the environment, the
// blocker pairs of the first template's segments, random obstacles and motions) built into the
// game's scene and the frame it is built in, which also destroys the previous level. The goal is
// under 5 ms, so the menu never drops a frame while the next level is laid behind it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/ServiceSet.h"
#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/progress/DataManager.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace {

using namespace swish;

void BM_RaceBuildOfLevel16InOneFrame(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("swishline-bench-level-build-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  {
    ServiceSet services(dir.string());
    Scene scene(services.services());
    BuildGameScene(scene);
    scene.Start();
    scene.Frame(1.0f / 60.0f);
    auto* manager = scene.FindWithTag("gamemanager")->GetComponent<GameManager>();
    auto* data = scene.FindWithTag("datamanager")->GetComponent<DataManager>();
    data->SetLevel(16);
    data->SetSubLevelPassedCount(0);
    Random::Seed(16);
    manager->GoToMenuUI();
    scene.Frame(1.0f / 60.0f);

    const std::size_t objectsBefore = scene.ObjectCount();
    for (auto _ : state) {
      manager->GoToMenuUI();
      scene.Frame(1.0f / 60.0f);
    }
    state.counters["objects"] = static_cast<double>(objectsBefore);
    state.counters["objects_after"] = static_cast<double>(scene.ObjectCount());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RaceBuildOfLevel16InOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
