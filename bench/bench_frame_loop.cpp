// One frame of the loop over a scene the size of a busy level: 2,000 objects whose components
// do trivial work, and 1,000 repeating delayed calls spread over the second so that some fall
// due in every frame while the rest wait.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/Scene.h"

namespace swish {
namespace {

class Spinner : public Component {
 public:
  void Update() override { angle_ += scene().time().DeltaTime(); }
  DelayedCall invokeTick{*this, "InvokeTick", [this] { ++ticks_; }};

 private:
  float angle_ = 0.0f;
  int ticks_ = 0;
};

void BM_FrameOf2000ObjectsAnd1000Calls(benchmark::State& state) {
  Scene scene;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < 2000; ++i)
    spinners.push_back(&scene.CreateGameObject("o" + std::to_string(i)).AddComponent<Spinner>());
  scene.Start();
  for (int i = 0; i < 1000; ++i)
    spinners[static_cast<std::size_t>(i)]->invokeTick.Repeat(i / 1000.0f, 1.0f);
  scene.Frame(1.0f / 60.0f);  // every Start runs in the first frame

  for (auto _ : state) scene.Frame(1.0f / 60.0f);
  state.counters["pending_calls"] = static_cast<double>(scene.scheduler().PendingCount());
}
BENCHMARK(BM_FrameOf2000ObjectsAnd1000Calls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swish
