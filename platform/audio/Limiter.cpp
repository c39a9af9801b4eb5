#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioFormat.h"
#include "platform/scene/Math.h"

namespace swish {

namespace {
// Share of the way back to full gain made each frame after a peak: a 40 ms time constant.
constexpr float kRelease = 1.0f / (0.04f * kAudioSampleRate);
}  // namespace

Limiter::Limiter() {
  minima_.fill(1.0f);
  minimaSum_ = static_cast<double>(kLookahead);
}

float Limiter::Step(float needed) {
  const std::size_t now = count_++;
  needed_[now % kWindow] = needed;
  while (minSize_ > 0 &&
         needed_[minQueue_[(minHead_ + minSize_ - 1) % kWindow] % kWindow] >= needed)
    --minSize_;
  minQueue_[(minHead_ + minSize_) % kWindow] = now;
  ++minSize_;
  if (minQueue_[minHead_] + kWindow <= now) {
    minHead_ = (minHead_ + 1) % kWindow;
    --minSize_;
  }
  const float windowMin = needed_[minQueue_[minHead_] % kWindow];
  // The frame leaving now entered kLookahead frames ago; every one of the last kLookahead
  // window minima covers it, so their mean is at most the gain it needs.
  minimaSum_ += windowMin - minima_[now % kLookahead];
  minima_[now % kLookahead] = windowMin;
  const float ramp = static_cast<float>(minimaSum_ / static_cast<double>(kLookahead));
  gain_ = std::min(ramp, gain_ + (1.0f - gain_) * kRelease);
  return gain_;
}

void Limiter::SkipSilence(int frames) {
  // What each silent Step does once settled: every needed gain and window minimum is 1 already,
  // the minimum queue holds just the newest frame, the gain stays and +0 leaves the delay line.
  count_ += static_cast<std::size_t>(frames);
  minQueue_[minHead_] = count_ - 1;
  minSize_ = 1;
}

void Limiter::Process(float* stereo, int frames) {
  if (frames <= 0) return;
  const std::size_t samples = 2 * static_cast<std::size_t>(frames);
  // Bits of +0 only: a -0 would come out of the delay line as -0.
  if (settled_ &&
      std::all_of(stereo, stereo + samples, [](float s) { return SameBits(s, 0.0f); })) {
    SkipSilence(frames);
    return;  // the block is +0 in and +0 out
  }
  for (int i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    const bool silent = SameBits(left, 0.0f) && SameBits(right, 0.0f);
    silentRun_ = silent ? std::min(silentRun_ + 1, kSettling) : 0;
    const float peak = std::max(std::fabs(left), std::fabs(right));
    const float before = gain_;
    const float gain = Step(peak > kCeiling ? kCeiling / peak : 1.0f);
    settled_ = silentRun_ == kSettling && SameBits(gain_, before);
    const std::size_t slot = 2 * ((count_ - 1) % kLookahead);
    const float outLeft = delay_[slot] * gain;
    const float outRight = delay_[slot + 1] * gain;
    delay_[slot] = left;
    delay_[slot + 1] = right;
    // Rounding may leave a product a hair above the ceiling.
    left = std::clamp(outLeft, -kCeiling, kCeiling);
    right = std::clamp(outRight, -kCeiling, kCeiling);
  }
}

}  // namespace swish
