#pragma once
// NullAudioDevice: an output with no sound card. Whoever holds it pulls the mixer on its own
// thread: a headless run recording its sound once a frame (so the game's sound runs as it would
// in the window), tests block by block, keeping what was rendered when they ask.
#include <vector>

namespace swish {

class Mixer;

class NullAudioDevice {
 public:
  explicit NullAudioDevice(Mixer& mixer) : mixer_(mixer) {}

  // Renders the frames that `seconds` of real time take, carrying the fraction of a frame over,
  // and answers them (none when less than a frame is owed).
  const std::vector<float>& Advance(double seconds);
  // Renders `frames` frames and answers them, interleaved stereo.
  const std::vector<float>& Render(int frames);

  // With capture on, every frame rendered is kept in captured().
  void SetCapture(bool capture) { capture_ = capture; }
  const std::vector<float>& captured() const { return captured_; }

 private:
  Mixer& mixer_;
  std::vector<float> block_;
  std::vector<float> captured_;
  double owedFrames_ = 0.0;
  bool capture_ = false;
};

}  // namespace swish
