// The arc preview as a charging throw draws it every frame: ShowTrajectory from the throw point
// with the speed of a hold, under the scene's gravity, through to the polyline. Two cases: a
// throw at the far basket (an arc of about 20 points down to the floor) and one that never comes
// down (the full 100 points, the most a call ever draws). Target: under 20 us a call.
#include <benchmark/benchmark.h>

#include "game/player/TrajectoryRenderer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Scene.h"

namespace swish {
namespace {

void ShowTrajectory(benchmark::State& state, Vec3 gravity, Vec3 speed) {
  Scene scene;
  PhysicsWorld::Of(scene).SetGravity(gravity);
  GameObject& arcObject = scene.CreateGameObject("Trajectory");
  auto& line = arcObject.AddComponent<LineRenderer>();
  auto& arc = arcObject.AddComponent<TrajectoryRenderer>();
  arc.setup.lineRendererComponent = RefTo(line);
  scene.Start();
  const Vec3 origin(0.0f, 2.2f, 91.5f);
  float nudge = 0.0f;
  for (auto _ : state) {
    // A charge grows every frame; so does this speed, a little.
    nudge = nudge > 0.1f ? 0.0f : nudge + 1e-3f;
    arc.ShowTrajectory(origin, speed + Vec3(0.0f, nudge, nudge));
    benchmark::DoNotOptimize(line.Positions().data());
  }
  state.counters["points"] = static_cast<double>(line.positionCount());
}

void BM_ShowTrajectoryFarBasket(benchmark::State& state) {
  // A 1.7 s hold at a throw strength of 0.6.
  ShowTrajectory(state, Vec3(0.0f, -19.62f, 0.0f), Vec3(0.0f, 12.2f, 9.2f));
}
BENCHMARK(BM_ShowTrajectoryFarBasket);

void BM_ShowTrajectoryHundredPoints(benchmark::State& state) {
  ShowTrajectory(state, Vec3(0.0f), Vec3(0.0f, 1.0f, 9.0f));
}
BENCHMARK(BM_ShowTrajectoryHundredPoints);

}  // namespace
}  // namespace swish
