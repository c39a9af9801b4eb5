// The mixer's cost for one 10 ms buffer of the game's sound: 16 effect voices and the music
// playing through FluidSynth. "core_share" is the share of one core the audio thread needs
// for it (the time per buffer over the buffer's 10 ms); the aim is under 5 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/CueSounds.h"
#include "content/audio/EnvironmentSongs.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSwitchStore.h"
#include "platform/audio/FluidSynthMusic.h"

namespace swish {
namespace {

constexpr int kBufferFrames = kAudioSampleRate / 100;  // 10 ms

void BM_MixerBuffer(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  const bool withMusic = state.range(1) != 0;
  std::string error;
  std::unique_ptr<FluidSynthMusic> music =
      withMusic ? FluidSynthMusic::Load(FluidSynthMusic::SystemSoundfonts(), error) : nullptr;
  if (withMusic && !music) {
    state.SkipWithError(error.c_str());
    return;
  }
  Audio audio(std::move(music), nullptr);
  AddCueSounds(audio);
  AddEnvironmentSongs(audio);
  if (withMusic) audio.PlayMusic("city");
  // The charge loops, so every voice sounds for the whole run; each at its own pitch.
  for (int i = 0; i < voices; ++i) {
    VoiceOptions options;
    options.rate = 0.8f + 0.05f * static_cast<float>(i);
    options.gain = 0.1f;
    audio.Play("charge", options);
  }
  std::vector<float> buffer(2 * kBufferFrames);
  audio.mixer().Render(buffer.data(), kBufferFrames);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    audio.mixer().Render(buffer.data(), kBufferFrames);
    benchmark::DoNotOptimize(buffer.data());
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (audio.mixer().ActiveVoices() != voices) state.SkipWithError("voices ended early");
  state.counters["core_share"] = spent.count() / (static_cast<double>(state.iterations()) * 0.01);
}
BENCHMARK(BM_MixerBuffer)
    ->ArgNames({"voices", "music"})
    ->Args({16, 1})
    ->Args({16, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swish
