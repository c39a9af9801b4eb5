#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace swish {

namespace {

constexpr double kRate = kAudioSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Loudness through a part of `length` seconds, walked a sample at a time: the decay is a
// factor per sample, not an exponential per sample.
class Envelope {
 public:
  Envelope(double length, double attack, double decay, double release)
      : length_(length),
        attack_(attack),
        decay_(decay),
        release_(release),
        decayStep_(decay > 0.0 ? std::exp(-1.0 / (decay * kRate)) : 1.0) {}

  // The loudness at `t` seconds, for t = 0, 1/kRate, 2/kRate, ... in turn.
  double Next(double t) {
    double level = attack_ > 0.0 ? std::min(1.0, t / attack_) : 1.0;
    if (decay_ > 0.0 && t > attack_) {
      decayed_ = decayed_ < 0.0 ? std::exp(-(t - attack_) / decay_) : decayed_ * decayStep_;
      level *= decayed_;
    }
    if (release_ > 0.0 && length_ - t < release_) level *= std::max(0.0, (length_ - t) / release_);
    return level;
  }

 private:
  double length_, attack_, decay_, release_, decayStep_;
  double decayed_ = -1.0;  // not yet past the attack
};

// One period of the wave at phase `phase` (0..1), band-limited to below half the sample rate
// for a fundamental of `hz`, so high notes do not alias. The harmonics of the square and the
// saw come from one sine and cosine by the recurrence sin((k+1)x) = 2 cos x sin kx - sin((k-1)x).
double WaveAt(Wave wave, double phase, double hz) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Square:
    case Wave::Saw: {
      const int limit = std::min(24, static_cast<int>(kRate / 2.0 / std::max(hz, 1.0)));
      const double x = kTwoPi * phase;
      const double twiceCos = 2.0 * std::cos(x);
      double previous = 0.0, current = std::sin(x);  // sin((k-1)x), sin(kx)
      double sum = 0.0;
      for (int k = 1; k <= limit; ++k) {
        if (wave == Wave::Saw || k % 2 == 1) sum += current / k;
        const double next = twiceCos * current - previous;
        previous = current;
        current = next;
      }
      return (wave == Wave::Square ? 4.0 : 2.0) / std::numbers::pi * sum * 0.8;
    }
  }
  return 0.0;
}

// The factor per sample of a glide from `from` to `to` Hz over `length` seconds.
double GlideStep(double from, double to, double length) {
  return std::pow(to / from, 1.0 / std::max(length * kRate, 1.0));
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
  const double glide = GlideStep(tone.from, to, tone.length);
  double glided = tone.from;
  Envelope envelope(tone.length, tone.attack, tone.decay, tone.release);
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double hz = glided;
    glided *= glide;
    if (tone.vibratoHz > 0.0)
      hz *= std::exp2(tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t));
    const double level = envelope.Next(t);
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
  const double glide = GlideStep(noise.from, to, noise.length);
  double glided = noise.from;
  Envelope envelope(noise.length, noise.attack, noise.decay, noise.release);
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = std::min(glided, 8000.0);
    glided *= glide;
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
    samples_[first + i] += static_cast<float>(noise.gain * envelope.Next(t) * out);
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
