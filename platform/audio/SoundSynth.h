#pragma once
// SoundSynth: makes sound effects in code, by laying tones and filtered noise into a clip and
// finishing it to a set peak. The game's cues are written with it; no audio file is needed.
#include <cstdint>

#include "platform/audio/Sound.h"

namespace swish {

enum class Wave : std::uint8_t { Sine, Triangle, Square, Saw };

// A tone: its pitch glides from `from` to `to` Hz (exponentially), its loudness rises over
// `attack`, then falls by `decay` (the time to drop to about a third; 0 holds), and fades out
// over the last `release` seconds.
struct ToneSpec {
  double start = 0.0, length = 0.2;  // seconds
  double from = 440.0, to = 0.0;     // Hz; `to` 0 keeps `from`
  float gain = 1.0f;
  Wave wave = Wave::Sine;
  double attack = 0.002, decay = 0.0, release = 0.01;
  double vibratoHz = 0.0, vibratoSemitones = 0.0;
};

// Noise through a resonant filter whose centre glides from `from` to `to` Hz.
struct NoiseSpec {
  enum class Filter : std::uint8_t { LowPass, BandPass, HighPass };
  double start = 0.0, length = 0.2;
  double from = 2000.0, to = 0.0;  // `to` 0 keeps `from`
  float resonance = 0.7f;          // 0.5 soft to about 10 sharp
  Filter filter = Filter::BandPass;
  float gain = 1.0f;
  double attack = 0.002, decay = 0.0, release = 0.01;
};

class SoundSynth {
 public:
  explicit SoundSynth(double seconds, std::uint32_t noiseSeed = 1);

  SoundSynth& Tone(const ToneSpec& tone);
  SoundSynth& Noise(const NoiseSpec& noise);

  // Scales the clip so its loudest sample is `peak` and, unless it loops, ends it on a short
  // fade so it starts and stops at rest.
  Sound Finish(float peak, bool loops = false);

 private:
  std::vector<float> samples_;
  std::uint32_t noise_;
};

}  // namespace swish
