/*
 * Opens the device in a background job; the game thread reads device_ and error_ only once the job
 * reports done.
 */
#include "platform/audio/SdlSpeakers.h"

#include "platform/audio/Audio.h"
#include "platform/services/Log.h"

namespace swish {

SdlSpeakers::SdlSpeakers(Audio& audio, Log* log) : audio_(audio), log_(log) {
  audio.PrepareAfterFirstFrame();
}

void SdlSpeakers::Poll() {
  // The first poll comes before the first frame.
  if (!opening_.Started() && ++polls_ == 2)
    opening_.Start([this] { device_ = SdlAudioDevice::Open(audio_.mixer(), error_); });
  if (reported_ || !opening_.Done()) return;
  reported_ = true;
  if (!device_ && log_)
    log_->Info("audio: no sound output (" + error_ + "); the game plays silently");
  // A pause asked for during the opening could not reach the device then, so it is applied here.
  if (device_ && paused_) device_->SetPaused(true);
}

void SdlSpeakers::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  audio_.SetSuspended(paused);
  if (opening_.Done() && device_) device_->SetPaused(paused);
}

}  // namespace swish
