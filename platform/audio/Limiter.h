#pragma once
// Limiter: keeps the sum of every voice and the music under a ceiling, so a crowd of sounds
// gets quieter instead of clipping. It looks a millisecond ahead (the output is that much late)
// and lowers the gain along a ramp that reaches the needed level by the time the loud frame is
// out; afterwards the gain comes back over some tens of milliseconds. The ceiling is never
// crossed.
#include <array>
#include <cstddef>

namespace swish {

class Limiter {
 public:
  static constexpr float kCeiling = 0.89f;       // about -1 dB of full scale
  static constexpr std::size_t kLookahead = 48;  // frames: 1 ms at 48 kHz

  Limiter();

  // Limits `frames` interleaved stereo frames in place.
  void Process(float* stereo, int frames);

 private:
  // The gain for the frame leaving the delay line as a frame needing `needed` enters it.
  float Step(float needed);

  static constexpr std::size_t kWindow = kLookahead + 1;

  std::array<float, 2 * kLookahead> delay_{};  // the last kLookahead input frames
  // The gain each recent input frame needs, and a monotonic queue over them (input counts,
  // needed gain rising) for the minimum of the last kWindow.
  std::array<float, kWindow> needed_{};
  std::array<std::size_t, kWindow> minQueue_{};
  std::size_t minHead_ = 0, minSize_ = 0;
  // The last kLookahead window minima and their sum: their mean is the ramped gain.
  std::array<float, kLookahead> minima_{};
  double minimaSum_ = 0.0;
  std::size_t count_ = 0;  // input frames so far
  float gain_ = 1.0f;
};

}  // namespace swish
