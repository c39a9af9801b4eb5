// Delayed calls that are cancelled and scheduled again before they fall due, as a component
// does when it pushes a timeout back every frame: 10,000 cancel and reschedule pairs of a
// long delay on each of 100 components, with the frames running in between. The heap must not
// keep the cancelled calls, so its size stays at the live ones and a pair costs the same at the
// end as at the start.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace swish {
namespace {

class Timeout : public Component {
 public:
  DelayedCall invokeTimeout{*this, "InvokeTimeout", [] {}};
};

void BM_CancelAndRescheduleLongDelay(benchmark::State& state) {
  constexpr int kPairs = 10'000;
  constexpr int kComponents = 100;
  std::size_t queueAtEnd = 0;
  for (auto _ : state) {
    Scene scene;
    std::vector<Timeout*> timeouts;
    for (int i = 0; i < kComponents; ++i)
      timeouts.push_back(&scene.CreateGameObject("t" + std::to_string(i)).AddComponent<Timeout>());
    scene.Start();
    for (Timeout* t : timeouts) t->invokeTimeout.After(60.0f);
    for (int pair = 0; pair < kPairs; ++pair) {
      Timeout& t = *timeouts[static_cast<std::size_t>(pair % kComponents)];
      t.invokeTimeout.Cancel();
      t.invokeTimeout.After(60.0f);
      benchmark::DoNotOptimize(t.invokeTimeout.Pending());
      if (pair % kComponents == kComponents - 1) scene.Frame(1.0f / 60.0f);
    }
    queueAtEnd = scene.scheduler().QueueSize();
  }
  state.counters["queue_entries"] = static_cast<double>(queueAtEnd);
  state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_CancelAndRescheduleLongDelay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swish
