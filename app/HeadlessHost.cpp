#include "app/HeadlessHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

#include "app/bot/PlaySession.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioDevice.h"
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
  // No sound card: the mixer is pulled here, a frame's worth at a time, so the game's sound
  // runs as it does in the window.
  std::optional<NullAudioDevice> output;
  if (Audio* audio = scene.services().audio) output.emplace(audio->mixer());
  long long ran = 0;
  for (bool goOn = true; goOn && (!frames || ran < *frames) && !interrupted; ++ran) {
    const float seconds = session.BeforeFrame(ran, kFrameSeconds);
    scene.Frame(seconds);
    if (output) output->Advance(seconds);
    goOn = session.AfterFrame(ran, seconds);
  }
  std::printf("swishline: headless run of %lld frames, %.1f s of game time\n", ran,
              scene.time().GameTime());
  return session.End(ran);
}

}  // namespace swish
