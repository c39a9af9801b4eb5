#include "app/HeadlessHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>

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
  long long ran = 0;
  for (; (!frames || ran < *frames) && !interrupted; ++ran) scene.Frame(kFrameSeconds);
  std::printf("swishline: headless run of %lld frames, %.1f s of game time\n", ran,
              scene.time().GameTime());
  return 0;
}

}  // namespace swish
