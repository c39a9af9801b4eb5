/*
 * Pulls the mixer by elapsed time or by frame count into one reused block, whose contents last
 * only until the next call.
 */
#include "platform/audio/NullAudioDevice.h"

#include <cmath>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Mixer.h"

namespace swish {

const std::vector<float>& NullAudioDevice::Advance(double seconds) {
  owedFrames_ += seconds * kAudioSampleRate;
  const double whole = std::floor(owedFrames_);
  // With 1.6 frames owed, 1 is rendered and 0.6 waits for the next call.
  owedFrames_ -= whole;
  if (whole >= 1.0) return Render(static_cast<int>(whole));
  block_.clear();
  return block_;
}

const std::vector<float>& NullAudioDevice::Render(int frames) {
  block_.resize(static_cast<std::size_t>(frames) * kAudioChannels);
  mixer_.Render(block_.data(), frames);
  if (capture_) captured_.insert(captured_.end(), block_.begin(), block_.end());
  return block_;
}

}  // namespace swish
