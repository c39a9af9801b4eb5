#include "app/HeadlessHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/bot/PlaySession.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordedOutput.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
std::atomic<bool> interrupted{false};
extern "C" void OnInterrupt(int) { interrupted = true; }
}  // namespace

int RunHeadless(const Options& options, Scene& scene, PlaySession& session) {
  constexpr float kFrameSeconds = static_cast<float>(1.0 / kFramesPerSecond);
  const std::optional<long long> frames = session.FrameLimit(FrameLimit(options));

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  // Nobody listens to a headless run: its sound is rendered only into --audio-out.
  std::unique_ptr<RecordedOutput> output;
  std::string error;
  if (Audio* audio = scene.services().audio; audio && !options.audioOut.empty()) {
    output = RecordedOutput::Open(*audio, options.audioOut, error);
    if (!output) {
      std::fprintf(stderr, "swishline: %s\n", error.c_str());
      return 1;
    }
  }
  long long ran = 0;
  for (bool goOn = true; goOn && (!frames || ran < *frames) && !interrupted; ++ran) {
    const float seconds = session.BeforeFrame(ran, kFrameSeconds);
    scene.Frame(seconds);
    if (output) output->Advance(seconds);
    goOn = session.AfterFrame(ran, seconds);
  }
  std::printf("swishline: headless run of %lld frames, %.1f s of game time\n", ran,
              scene.time().GameTime());
  const int code = session.End(ran);
  if (output && !output->Close(error)) {
    std::fprintf(stderr, "swishline: %s\n", error.c_str());
    return code != 0 ? code : 1;
  }
  return code;
}

}  // namespace swish
