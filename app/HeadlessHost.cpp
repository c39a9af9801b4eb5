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
  constexpr float kFrameSeconds = 1.0f / 60.0f;
  long long frames = -1;  // until interrupted
  if (options.frames) frames = *options.frames;
  if (options.seconds) frames = std::llround(*options.seconds / kFrameSeconds);

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  for (long long i = 0; (frames < 0 || i < frames) && !interrupted; ++i) scene.Frame(kFrameSeconds);
  return 0;
}

}  // namespace swish
