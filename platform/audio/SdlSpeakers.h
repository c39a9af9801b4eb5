#pragma once
// SdlSpeakers: the window's sound output. The system's device is opened on a worker once the
// first frame is out, as the game's sounds are prepared: with no sound card SDL may look for one
// for a tenth of a second, and a sound server loads a tree of libraries, none of which the first
// frame needs. A device that cannot be
// opened is reported once through the log, on the game thread, and the game plays silently.
#include <memory>
#include <string>

#include "platform/audio/BackgroundJob.h"
#include "platform/audio/SdlAudioDevice.h"

namespace swish {

class Audio;
class Log;

class SdlSpeakers {
 public:
  SdlSpeakers(Audio& audio, Log* log);
  // Waits for the opening to end, then closes the device before the audio service may go.
  ~SdlSpeakers() = default;
  SdlSpeakers(const SdlSpeakers&) = delete;
  SdlSpeakers& operator=(const SdlSpeakers&) = delete;

  // Game thread, once a step: from the second on, opens the device; says once that no output
  // opened.
  void Poll();
  // The window is minimised: the device stops asking for sound, so nothing is rendered.
  void SetPaused(bool paused);

 private:
  Audio& audio_;
  Log* log_;
  std::unique_ptr<SdlAudioDevice> device_;  // the worker's until the job is done
  std::string error_;
  bool reported_ = false;
  bool paused_ = false;
  int polls_ = 0;          // counted until the opening starts
  BackgroundJob opening_;  // last: joined before the device closes
};

}  // namespace swish
