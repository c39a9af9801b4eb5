#include "app/HeadlessHost.h"

#include <atomic>
#include <cmath>
#include <csignal>

#include "platform/scene/Scene.h"

namespace swish {

namespace {
std::atomic<bool> interrupted{false};
extern "C" void OnInterrupt(int) { interrupted = true; }
}  // namespace

int RunHeadless(const Options& options, Scene& scene) {
  constexpr float kFrameSeconds = static_cast<float>(1.0 / kFramesPerSecond);
  const std::optional<long long> frames = FrameLimit(options);

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  for (long long i = 0; (!frames || i < *frames) && !interrupted; ++i) scene.Frame(kFrameSeconds);
  return 0;
}

}  // namespace swish
