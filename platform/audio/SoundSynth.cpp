#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace swish {

namespace {

constexpr double kRate = kAudioSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Loudness at `t` seconds into a part of `length` seconds.
double Envelope(double t, double length, double attack, double decay, double release) {
  double level = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  if (decay > 0.0 && t > attack) level *= std::exp(-(t - attack) / decay);
  if (release > 0.0 && length - t < release) level *= std::max(0.0, (length - t) / release);
  return level;
}

// One period of the wave at phase `phase` (0..1), band-limited to below half the sample rate
// for a fundamental of `hz`, so high notes do not alias.
double WaveAt(Wave wave, double phase, double hz) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Square:
    case Wave::Saw: {
      const int limit = std::min(24, static_cast<int>(kRate / 2.0 / std::max(hz, 1.0)));
      double sum = 0.0;
      for (int k = 1; k <= limit; ++k) {
        if (wave == Wave::Square && k % 2 == 0) continue;
        sum += std::sin(kTwoPi * phase * k) / k;
      }
      return (wave == Wave::Square ? 4.0 : 2.0) / std::numbers::pi * sum * 0.8;
    }
  }
  return 0.0;
}

}  // namespace

SoundSynth::SoundSynth(double seconds, std::uint32_t noiseSeed)
    : samples_(static_cast<std::size_t>(std::max(0.0, seconds) * kRate), 0.0f),
      noise_(noiseSeed == 0 ? 1 : noiseSeed) {}

SoundSynth& SoundSynth::Tone(const ToneSpec& tone) {
  const double to = tone.to > 0.0 ? tone.to : tone.from;
  const std::size_t first = static_cast<std::size_t>(tone.start * kRate);
  const std::size_t count = static_cast<std::size_t>(tone.length * kRate);
  double phase = 0.0;
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double hz = tone.from * std::pow(to / tone.from, t / tone.length);
    if (tone.vibratoHz > 0.0)
      hz *= std::pow(2.0, tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t));
    const double level = Envelope(t, tone.length, tone.attack, tone.decay, tone.release);
    samples_[first + i] += static_cast<float>(tone.gain * level * WaveAt(tone.wave, phase, hz));
    phase += hz / kRate;
    phase -= std::floor(phase);
  }
  return *this;
}

SoundSynth& SoundSynth::Noise(const NoiseSpec& noise) {
  const double to = noise.to > 0.0 ? noise.to : noise.from;
  const std::size_t first = static_cast<std::size_t>(noise.start * kRate);
  const std::size_t count = static_cast<std::size_t>(noise.length * kRate);
  // A state-variable filter: low, band and high pass from one pair of integrators.
  double low = 0.0, band = 0.0;
  const double damping = 1.0 / std::max(0.5f, noise.resonance);
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = std::min(noise.from * std::pow(to / noise.from, t / noise.length), 8000.0);
    const double f = 2.0 * std::sin(std::numbers::pi * hz / kRate);
    noise_ = noise_ * 1664525u + 1013904223u;  // a small fixed generator: the same clip every run
    const double white =
        static_cast<double>(noise_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    const double high = white - low - damping * band;
    band += f * high;
    low += f * band;
    const double out = noise.filter == NoiseSpec::Filter::LowPass    ? low
                       : noise.filter == NoiseSpec::Filter::HighPass ? high
                                                                     : band;
    const double level = Envelope(t, noise.length, noise.attack, noise.decay, noise.release);
    samples_[first + i] += static_cast<float>(noise.gain * level * out);
  }
  return *this;
}

Sound SoundSynth::Finish(float peak, bool loops) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
  for (float& s : samples_) s *= scale;
  if (!loops) {
    const std::size_t fade = std::min<std::size_t>(samples_.size() / 2, 96);
    for (std::size_t i = 0; i < fade; ++i) {
      const float share = static_cast<float>(i) / static_cast<float>(fade);
      samples_[i] *= share;
      samples_[samples_.size() - 1 - i] *= share;
    }
  }
  Sound sound;
  sound.samples = std::move(samples_);
  sound.loops = loops;
  return sound;
}

}  // namespace swish
