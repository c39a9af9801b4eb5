/*
 * Runs the scene in a plain loop that keeps no pace of its own, each frame given the time the
 * session answers for a fixed step. The session is asked before and after every frame, and any
 * recorded sound advances by the same seconds as the scene. Once the loop ends, the session gives
 * the exit code and the sound file is closed.
 */
#include "app/HeadlessHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/HostFailure.h"
#include "app/bot/PlaySession.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordedOutput.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
// The handler only sets this flag; the loop reads it between frames, so an interrupted run still
// ends its session and closes its sound file.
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
    if (!output) return HostFailed(error);
  }
  long long ran = 0;
  // The count rises after the session's last frame too: ending in frame 4 leaves ran at 5, the
  // number of frames run.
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
    // The message is printed either way, but a failure code from the session wins.
    const int failed = HostFailed(error);
    return code != 0 ? code : failed;
  }
  return code;
}

}  // namespace swish
