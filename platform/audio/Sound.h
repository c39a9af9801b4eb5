#pragma once
// Sound: a short mono clip at the mixer's rate, in memory. Sounds are made once when the game
// starts and live as long as the audio service, so the mixer's thread reads them without locks.
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace swish {

struct Sound {
  std::vector<float> samples;  // -1..1, kAudioSampleRate a second
  // A looping sound repeats until stopped; its end joins its start without a step.
  bool loops = false;

  double Seconds() const { return static_cast<double>(samples.size()) / kAudioSampleRate; }
};

}  // namespace swish
