#pragma once
// Limiter: keeps the sum of every voice and the music under a ceiling, so a crowd of sounds
// gets quieter instead of clipping. It looks a millisecond ahead (the output is that much late)
// and lowers the gain along a ramp that reaches the needed level by the time the loud frame is
// out; afterwards the gain comes back over some tens of milliseconds. The ceiling is never
// crossed.
//
// Silence after a settled stretch of silence costs next to nothing: once a run of silent frames
// has left every part of the state where more silence leaves it (the delay line empty, the gain
// no longer moving), a silent block only moves the frame count on, and the state is exactly the
// one working through it frame by frame gives.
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
  // Moves on by `frames` silent frames from a settled state.
  void SkipSilence(int frames);

  static constexpr std::size_t kWindow = kLookahead + 1;
  // Silent frames after which the delay line, the needed gains and the window minima all hold
  // what silence puts there.
  static constexpr std::size_t kSettling = kWindow + kLookahead;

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
  std::size_t silentRun_ = 0;  // input frames of +0 in a row, up to kSettling
  bool settled_ = false;       // more silence changes nothing but the count
};

}  // namespace swish
