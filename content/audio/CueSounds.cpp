#include "content/audio/CueSounds.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <tuple>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundSynth.h"

namespace swish {

namespace {

using Filter = NoiseSpec::Filter;

// The loop of the charge: 0.1 s holds a whole number of periods of every part (220 Hz and its
// octave, a 20 Hz flutter), so it repeats without a seam while the mixer raises its pitch.
Sound Charge() {
  SoundSynth synth(0.1);
  synth.Tone({.length = 0.1,
              .from = 220.0,
              .gain = 0.6f,
              .wave = Wave::Triangle,
              .attack = 0.0,
              .release = 0.0});
  synth.Tone({.length = 0.1, .from = 440.0, .gain = 0.25f, .attack = 0.0, .release = 0.0});
  synth.Tone({.length = 0.1,
              .from = 660.0,
              .gain = 0.12f,
              .wave = Wave::Square,
              .attack = 0.0,
              .release = 0.0});
  Sound sound = synth.Finish(0.45f, true);
  // A soft flutter, twice per loop.
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const double phase = static_cast<double>(i) / static_cast<double>(sound.samples.size());
    sound.samples[i] *= static_cast<float>(0.8 + 0.2 * std::cos(phase * 4.0 * std::numbers::pi));
  }
  return sound;
}

// A whoosh of air as the arm swings.
Sound Throw() {
  return SoundSynth(0.32, 11)
      .Noise({.length = 0.32,
              .from = 500.0,
              .to = 2600.0,
              .resonance = 1.6f,
              .gain = 1.0f,
              .attack = 0.12,
              .release = 0.18})
      .Tone({.length = 0.25,
             .from = 140.0,
             .to = 90.0,
             .gain = 0.15f,
             .attack = 0.08,
             .release = 0.15})
      .Finish(0.55f);
}

// Steel ringing: a knock and a handful of inharmonic partials dying away at their own pace.
Sound Rim() {
  SoundSynth synth(0.7, 23);
  synth.Noise({.length = 0.03,
               .from = 3000.0,
               .resonance = 1.0f,
               .gain = 0.8f,
               .attack = 0.0005,
               .decay = 0.008});
  const double partials[][3] = {{523.0, 0.9, 0.22},
                                {1187.0, 0.6, 0.14},
                                {1954.0, 0.45, 0.1},
                                {2741.0, 0.3, 0.07},
                                {3620.0, 0.2, 0.05}};
  for (const auto& p : partials)
    synth.Tone({.length = 0.7,
                .from = p[0],
                .gain = static_cast<float>(p[1]),
                .attack = 0.001,
                .decay = p[2],
                .release = 0.05});
  return synth.Finish(0.7f);
}

// The net: a bright brush of noise falling in pitch, with a faint sparkle on top.
Sound Swish() {
  return SoundSynth(0.45, 37)
      .Noise({.length = 0.42,
              .from = 7000.0,
              .to = 2500.0,
              .resonance = 0.8f,
              .filter = Filter::HighPass,
              .gain = 0.9f,
              .attack = 0.02,
              .decay = 0.14,
              .release = 0.12})
      .Noise({.start = 0.05,
              .length = 0.3,
              .from = 4200.0,
              .to = 2000.0,
              .resonance = 2.0f,
              .gain = 0.5f,
              .attack = 0.03,
              .decay = 0.1,
              .release = 0.1})
      .Tone({.start = 0.04,
             .length = 0.35,
             .from = 1568.0,
             .to = 2093.0,
             .gain = 0.12f,
             .attack = 0.01,
             .decay = 0.12,
             .release = 0.1})
      .Finish(0.6f);
}

// A hollow board hit: a low knock that drops in pitch, and the wood's short rattle.
Sound Backboard() {
  return SoundSynth(0.3, 41)
      .Tone({.length = 0.3,
             .from = 150.0,
             .to = 70.0,
             .gain = 1.0f,
             .attack = 0.001,
             .decay = 0.07,
             .release = 0.05})
      .Tone({.length = 0.12,
             .from = 330.0,
             .to = 220.0,
             .gain = 0.35f,
             .wave = Wave::Triangle,
             .attack = 0.001,
             .decay = 0.03,
             .release = 0.04})
      .Noise({.length = 0.08,
              .from = 900.0,
              .resonance = 1.2f,
              .filter = Filter::LowPass,
              .gain = 0.8f,
              .attack = 0.0005,
              .decay = 0.02})
      .Finish(0.8f);
}

// Two quick bell notes, a fourth apart.
Sound Coin() {
  SoundSynth synth(0.42);
  for (auto [start, hz, gain] : {std::tuple{0.0, 987.8, 0.7f}, std::tuple{0.07, 1318.5, 1.0f}}) {
    synth.Tone({.start = start,
                .length = 0.42 - start,
                .from = hz,
                .gain = gain,
                .attack = 0.002,
                .decay = 0.12,
                .release = 0.05});
    synth.Tone({.start = start,
                .length = 0.2,
                .from = hz * 3.0,
                .gain = gain * 0.18f,
                .attack = 0.001,
                .decay = 0.04,
                .release = 0.04});
  }
  return synth.Finish(0.5f);
}

// A bright major arpeggio landing on a held chord.
Sound LevelWon() {
  SoundSynth synth(1.5);
  const double notes[] = {523.3, 659.3, 784.0, 1046.5};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.11 * i;
    const double length = 1.5 - start;
    synth.Tone({.start = start,
                .length = length,
                .from = notes[i],
                .gain = 0.55f,
                .wave = Wave::Square,
                .attack = 0.004,
                .decay = i == 3 ? 0.5 : 0.25,
                .release = 0.3});
    synth.Tone({.start = start,
                .length = length,
                .from = notes[i] * 2.0,
                .gain = 0.18f,
                .attack = 0.003,
                .decay = 0.2,
                .release = 0.3});
  }
  synth.Tone({.start = 0.33,
              .length = 1.17,
              .from = 261.6,
              .gain = 0.35f,
              .wave = Wave::Triangle,
              .attack = 0.01,
              .decay = 0.6,
              .release = 0.3});
  return synth.Finish(0.6f);
}

// Three notes stepping down, the last one sagging: the sad horn of a lost level.
Sound LevelLost() {
  SoundSynth synth(1.6);
  const double notes[][3] = {{392.0, 0.0, 0.28}, {370.0, 0.3, 0.28}, {349.2, 0.6, 1.0}};
  for (const auto& n : notes) {
    const bool last = n[1] > 0.5;
    synth.Tone({.start = n[1],
                .length = n[2],
                .from = n[0],
                .to = last ? n[0] * 0.84 : n[0],
                .gain = 0.6f,
                .wave = Wave::Saw,
                .attack = 0.03,
                .decay = last ? 0.7 : 0.0,
                .release = last ? 0.4 : 0.06,
                .vibratoHz = last ? 5.5 : 0.0,
                .vibratoSemitones = last ? 0.25 : 0.0});
  }
  return synth.Finish(0.55f);
}

// A dry woodblock tick.
Sound CountdownTick() {
  return SoundSynth(0.09, 53)
      .Tone({.length = 0.09,
             .from = 1760.0,
             .to = 1600.0,
             .gain = 1.0f,
             .attack = 0.0005,
             .decay = 0.018,
             .release = 0.02})
      .Noise({.length = 0.015,
              .from = 4000.0,
              .resonance = 1.5f,
              .gain = 0.4f,
              .attack = 0.0003,
              .decay = 0.004})
      .Finish(0.55f);
}

// A heavy bonk, then a whistle falling away as the figure topples.
Sound KnockDown() {
  return SoundSynth(0.85, 67)
      .Tone({.length = 0.25,
             .from = 120.0,
             .to = 55.0,
             .gain = 1.0f,
             .attack = 0.001,
             .decay = 0.08,
             .release = 0.06})
      .Noise({.length = 0.1,
              .from = 600.0,
              .resonance = 1.0f,
              .filter = Filter::LowPass,
              .gain = 0.9f,
              .attack = 0.0005,
              .decay = 0.03})
      .Tone({.start = 0.1,
             .length = 0.7,
             .from = 1200.0,
             .to = 300.0,
             .gain = 0.35f,
             .attack = 0.02,
             .release = 0.2,
             .vibratoHz = 9.0,
             .vibratoSemitones = 0.4})
      .Finish(0.7f);
}

// A soft, short pop under the finger.
Sound ButtonTap() {
  return SoundSynth(0.06)
      .Tone({.length = 0.06,
             .from = 1100.0,
             .to = 700.0,
             .gain = 1.0f,
             .attack = 0.001,
             .decay = 0.015,
             .release = 0.02})
      .Finish(0.4f);
}

// The till: a rattle of coins and a bright two-note chime.
Sound Purchase() {
  SoundSynth synth(0.8, 79);
  synth.Noise({.length = 0.12,
               .from = 5000.0,
               .resonance = 3.0f,
               .gain = 0.5f,
               .attack = 0.001,
               .decay = 0.04});
  for (auto [start, hz] : {std::pair{0.06, 1567.98}, std::pair{0.16, 2093.0}}) {
    synth.Tone({.start = start,
                .length = 0.8 - start,
                .from = hz,
                .gain = 0.7f,
                .attack = 0.002,
                .decay = 0.18,
                .release = 0.1});
    synth.Tone({.start = start,
                .length = 0.4,
                .from = hz * 2.76,
                .gain = 0.15f,
                .attack = 0.001,
                .decay = 0.06,
                .release = 0.05});
  }
  return synth.Finish(0.55f);
}

// A soft "bwomp": two low notes sliding down, so a miss is heard without scolding.
Sound Miss() {
  SoundSynth synth(0.55);
  for (auto [start, from, to] : {std::tuple{0.0, 330.0, 277.0}, std::tuple{0.16, 247.0, 185.0}})
    synth.Tone({.start = start,
                .length = start > 0.0 ? 0.39 : 0.18,
                .from = from,
                .to = to,
                .gain = 0.8f,
                .wave = Wave::Triangle,
                .attack = 0.01,
                .decay = start > 0.0 ? 0.2 : 0.0,
                .release = start > 0.0 ? 0.15 : 0.04});
  return synth.Finish(0.5f);
}

// A rival's basket, off to the side: a duller, shorter brush of net than the player's own, over
// a low knock, so it is told apart at once.
Sound RivalScore() {
  return SoundSynth(0.3, 89)
      .Noise({.length = 0.26,
              .from = 3200.0,
              .to = 1400.0,
              .resonance = 1.2f,
              .gain = 0.8f,
              .attack = 0.01,
              .decay = 0.08,
              .release = 0.08})
      .Tone({.length = 0.18,
             .from = 392.0,
             .to = 330.0,
             .gain = 0.5f,
             .wave = Wave::Triangle,
             .attack = 0.002,
             .decay = 0.05,
             .release = 0.05})
      .Finish(0.45f);
}

// The boss scores: a heavy drum hit under a low, brassy stab.
Sound BossScore() {
  SoundSynth synth(0.7, 97);
  synth.Tone({.length = 0.3,
              .from = 90.0,
              .to = 45.0,
              .gain = 1.0f,
              .attack = 0.001,
              .decay = 0.1,
              .release = 0.08});
  synth.Noise({.length = 0.08,
               .from = 700.0,
               .resonance = 1.0f,
               .filter = Filter::LowPass,
               .gain = 0.7f,
               .attack = 0.0005,
               .decay = 0.03});
  for (double hz : {110.0, 164.8})
    synth.Tone({.start = 0.03,
                .length = 0.6,
                .from = hz,
                .gain = 0.35f,
                .wave = Wave::Saw,
                .attack = 0.02,
                .decay = 0.3,
                .release = 0.15});
  return synth.Finish(0.6f);
}

}  // namespace

Sound MakeCueSound(Cue cue) {
  // In the order of the cues.
  static constexpr Sound (*kMakers[])() = {
      Charge,        Throw,     Rim,       Swish,    Backboard, Coin,       LevelWon, LevelLost,
      CountdownTick, KnockDown, ButtonTap, Purchase, Miss,      RivalScore, BossScore};
  static_assert(std::size(kMakers) == kAllCues.size());
  return kMakers[static_cast<std::size_t>(cue)]();
}

void AddCueSounds(Audio& audio) {
  for (Cue cue : kAllCues)
    audio.AddSound(std::string(CueName(cue)),
                   std::function<Sound()>([cue] { return MakeCueSound(cue); }));
}

}  // namespace swish
