// The mixer as a listener hears it: levels, clicks, the limiter, pauses and the switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSwitchStore.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MusicSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SceneAudio.h"
#include "platform/scene/Scene.h"
#include "tests/platform/audio/AudioProbe.h"

namespace swish {
namespace {

using testing::Peak;

// The length in samples is seconds times the rate, with a fraction of a sample dropped. The sound
// holds one value per frame, not a stereo pair.
Sound Constant(float level, double seconds) {
  Sound sound;
  sound.samples.assign(static_cast<std::size_t>(seconds * kAudioSampleRate), level);
  return sound;
}

// The phase is worked out from the index in double for each sample, so no rounding adds up over a
// long tone. The first sample is sin(0) = 0, so the tone itself starts at rest.
Sound Sine(float amplitude, double hz, double seconds) {
  Sound sound;
  for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * kAudioSampleRate); ++i)
    sound.samples.push_back(amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz *
                                                                    i / kAudioSampleRate)));
  return sound;
}

// Counts frames, not samples: an index into interleaved stereo needs twice this number. A fraction
// of a frame is dropped.
int Frames(double seconds) { return static_cast<int>(seconds * kAudioSampleRate); }

// The largest jump between neighbouring samples of one channel: a click is a large jump.
float LargestStep(const std::vector<float>& stereo) {
  float step = 0.0f;
  // Left and right alternate, so the neighbour in the same channel is two samples back; comparing
  // with i - 1 would measure left against right. Fewer than two frames give 0.
  for (std::size_t i = 2; i < stereo.size(); ++i)
    step = std::max(step, std::fabs(stereo[i] - stereo[i - 2]));
  return step;
}

// One voice of 0.3 peaks at 0.3 and two at 0.6, both below the ceiling and left as they are.
// Sixteen would reach 4.8, so there the limiter has to act: the peak must stay under the ceiling,
// yet not be pushed down below 0.85.
TEST(Mixer, VoicesAddUpAndTheLimiterHoldsTheSumUnderTheCeiling) {
  struct Case {
    int voices;
    float low, high;  // the expected peak
  };
  for (const Case& c :
       {Case{1, 0.299f, 0.301f}, Case{2, 0.599f, 0.601f}, Case{16, 0.85f, Limiter::kCeiling}}) {
    SCOPED_TRACE(c.voices);
    const Sound tone = Sine(0.3f, 440.0, 0.5);
    Mixer mixer;
    NullAudioDevice device(mixer);
    device.SetCapture(true);
    // All voices start before the first render, so the copies of the tone run in phase and their
    // peaks add up exactly. Started at different times they would partly cancel and the expected
    // peaks would not hold.
    for (int i = 0; i < c.voices; ++i) mixer.Play(tone);
    device.Render(Frames(0.4));
    const std::vector<float>& out = device.captured();
    // Past the start ramp and the limiter's first reaction.
    const float peak = Peak(out, 2 * static_cast<std::size_t>(Frames(0.1)));
    EXPECT_GE(peak, c.low);
    EXPECT_LE(peak, c.high);
    // Unlike the two checks above, this takes in the very start, so the limiter may not let a peak
    // through while it is still reacting.
    EXPECT_LE(Peak(out), Limiter::kCeiling);
  }
}

TEST(Mixer, VoicesStartAndEndAtRestWithoutClicks) {
  // A constant level is the worst case: without ramps it would start and end in one step.
  for (const bool stopEarly : {false, true}) {
    SCOPED_TRACE(stopEarly ? "stopped early" : "played to its end");
    const Sound sound = Constant(0.5f, 0.2);
    Mixer mixer;
    NullAudioDevice device(mixer);
    device.SetCapture(true);
    const VoiceId voice = mixer.Play(sound);
    device.Render(Frames(0.1));
    // Halfway through the 0.2 s sound, so the voice has to end by a fade of its own and not by
    // running out of samples. The render after it is long enough for both ways of ending.
    if (stopEarly) mixer.Stop(voice);
    device.Render(Frames(0.2));
    const std::vector<float>& out = device.captured();

    const auto sounding = [](float s) { return s != 0.0f; };
    const std::size_t first =
        static_cast<std::size_t>(std::find_if(out.begin(), out.end(), sounding) - out.begin());
    // The search from the back counts the silent samples at the end; with 10 samples and 3 silent
    // ones the last sounding index is 10 - 1 - 3 = 6.
    const std::size_t last =
        out.size() - 1 -
        static_cast<std::size_t>(std::find_if(out.rbegin(), out.rend(), sounding) - out.rbegin());
    ASSERT_LT(first, last);
    EXPECT_LT(std::fabs(out[first]), 0.01f);
    EXPECT_LT(std::fabs(out[last]), 0.01f);
    // A straight ramp to 0.5 climbs 0.5 / kStartRamp each frame; half as much again is allowed on
    // top. An unramped start or end would show as a step of 0.5. The end is held to the same limit
    // as the start.
    EXPECT_LT(LargestStep(out), 0.5f / Mixer::kStartRamp * 1.5f);
    EXPECT_NEAR(Peak(out), 0.5f, 0.001f);
    // A voice that has ended, by itself or by Stop, must also leave the mixer, not just fall
    // silent.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
  }
}

TEST(Limiter, NeverCrossesTheCeilingAndLeavesQuietSoundAsItWas) {
  // The fixed seed repeats the same noise on each run, so a failure can be reproduced. Values
  // reach 3 in both directions, far over the ceiling.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> loud(-3.0f, 3.0f);
  std::vector<float> noise(2 * 4800);
  for (float& s : noise) s = loud(random);
  Limiter limiter;
  limiter.Process(noise.data(), 4800);
  EXPECT_LE(Peak(noise), Limiter::kCeiling);

  Limiter quiet;
  std::vector<float> tone = Sine(0.5f, 300.0, 0.1).samples;
  std::vector<float> stereo;
  for (float s : tone) stereo.insert(stereo.end(), {s, s});
  // Process works in place, so the input is kept aside to compare with.
  std::vector<float> out = stereo;
  quiet.Process(out.data(), static_cast<int>(tone.size()));
  // The limiter delays sound by kLookahead frames, which is 2 * kLookahead samples of stereo.
  // Sample i of the input therefore comes out that much later, and the loop stops where the
  // delayed output ends.
  for (std::size_t i = 0; i + 2 * Limiter::kLookahead < out.size(); ++i)
    ASSERT_FLOAT_EQ(out[i + 2 * Limiter::kLookahead], stereo[i]) << i;
}

TEST(Limiter, LongSilenceLeavesItWhereWorkingThroughItFrameByFrameDoes) {
  // Silence of -0 is worked through frame by frame (a -0 must come out of the delay line as -0),
  // silence of +0 is skipped once settled: the sound after it must come out the same. A quiet
  // tone after it shows the gain as the silence left it.
  std::mt19937 random(3);
  std::uniform_real_distribution<float> loud(-2.0f, 2.0f);
  std::vector<float> burst(2 * 2400);
  for (float& s : burst) s = loud(random);
  const std::vector<float> tone = [] {
    std::vector<float> stereo;
    for (float s : Sine(0.5f, 300.0, 0.2).samples) stereo.insert(stereo.end(), {s, s});
    return stereo;
  }();
  // Each run has a fresh limiter and the same burst and tone; the sign of the zeros between them
  // is the only difference. The burst is loud enough to turn the gain down before the silence
  // begins.
  auto run = [&](float zero) {
    Limiter limiter;
    std::vector<float> out = burst;
    limiter.Process(out.data(), 2400);
    for (int block = 0; block < 400; ++block) {  // about two seconds, past the gain's return
      std::vector<float> silence(2 * 256, zero);
      limiter.Process(silence.data(), 256);
    }
    out = tone;
    limiter.Process(out.data(), static_cast<int>(out.size() / 2));
    return out;
  };
  const std::vector<float> skipped = run(0.0f);
  const std::vector<float> worked = run(-0.0f);
  ASSERT_EQ(skipped.size(), worked.size());
  // Compared exactly, without a tolerance: skipping silence must leave the same state as working
  // through it.
  for (std::size_t i = 0; i < skipped.size(); ++i) ASSERT_EQ(skipped[i], worked[i]) << i;
  // The tone peaks at 0.5, so this shows that the gain had come back to nearly one. Without it,
  // two runs that were equally turned down would pass.
  EXPECT_GT(Peak(skipped), 0.49f);
}

TEST(Mixer, ASoundAfterLongSilenceSoundsAsOnePlayedAtOnce) {
  const Sound tone = Sine(0.6f, 440.0, 0.3);
  auto play = [&](int silentFrames) {
    Mixer mixer;
    NullAudioDevice device(mixer);
    const std::vector<float> silence = device.Render(silentFrames);
    // Also holds for the run of 0 frames, since all_of is true for an empty buffer.
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](float s) { return s == 0.0f; }));
    mixer.Play(tone);
    return device.Render(Frames(0.3));
  };
  const std::vector<float> atOnce = play(0);
  const std::vector<float> later = play(Frames(3.0));
  ASSERT_EQ(atOnce.size(), later.size());
  // Exact equality: three seconds of silence may leave no trace in the level, the ramp or the
  // delay of the sound that follows.
  for (std::size_t i = 0; i < atOnce.size(); ++i) ASSERT_EQ(atOnce[i], later[i]) << i;
}

// An audio service in a scene, pulled by a null device, with one world and one interface sound.
struct SceneWithAudio {
  // Declared first because the scene is given a pointer to it and the device is built on its
  // mixer. Members are destroyed in reverse order, so it also outlives both.
  Audio audio{nullptr, nullptr};
  Scene scene;
  NullAudioDevice device{audio.mixer()};

  SceneWithAudio() : scene(testing::ServicesWithAudio(audio)) {
    // Three seconds outlast the few frames a test runs, so a sound that falls silent was held or
    // faded and did not simply end.
    audio.AddSound("hum", Constant(0.4f, 3.0));
    audio.AddSound("beep", Constant(0.2f, 3.0));
    SceneAudio::Of(scene);
    scene.Start();
  }
  // One frame of the game and the sound it takes.
  std::vector<float> Frame() {
    // The game's frame comes before the render, so what the scene changes in this frame can
    // already be heard in the sound returned.
    scene.Frame(1.0f / 60.0f);
    return device.Render(Frames(1.0 / 60.0));
  }
};

TEST(SceneAudio, TimeScaleZeroHoldsTheWorldsSoundsAndTimeBackLetsThemGoOn) {
  SceneWithAudio s;
  SceneAudio::Play(s.scene, "hum");
  // Takes the sound past its start ramp before its level is measured.
  for (int i = 0; i < 10; ++i) s.Frame();
  EXPECT_NEAR(Peak(s.Frame()), 0.4f, 0.001f);

  s.scene.time().SetTimeScale(0.0f);
  s.Frame();  // fades out over 10 ms
  EXPECT_EQ(Peak(s.Frame()), 0.0f) << "held while time stands still";
  SceneAudio::PlayInterface(s.scene, "beep");
  // The result is dropped because the new sound is still starting in it; the next frame shows the
  // full level.
  s.Frame();
  EXPECT_NEAR(Peak(s.Frame()), 0.2f, 0.001f) << "an interface sound plays on";

  s.scene.time().SetTimeScale(1.0f);
  s.Frame();
  // 0.4 of the hum plus 0.2 of the beep. The hum was not played again, so it can only be the held
  // voice going on.
  EXPECT_NEAR(Peak(s.Frame()), 0.6f, 0.001f) << "the held sound goes on beside it";
  EXPECT_EQ(s.audio.mixer().ActiveVoices(), 2);
}

TEST(SceneAudio, SuspendedHoldsEverything) {
  SceneWithAudio s;
  // An interface sound, because time scale zero does not hold that kind: silence here comes from
  // the suspension alone.
  SceneAudio::PlayInterface(s.scene, "beep");
  s.Frame();
  s.audio.SetSuspended(true);
  s.Frame();
  EXPECT_EQ(Peak(s.Frame()), 0.0f);
  s.audio.SetSuspended(false);
  s.Frame();
  // The same voice returns at its old level without a new Play.
  EXPECT_NEAR(Peak(s.Frame()), 0.2f, 0.001f);
}

TEST(SceneAudio, SoundSwitchedOffFadesOutAndStartsNothing) {
  SceneWithAudio s;
  SceneAudio::Play(s.scene, "hum");
  s.Frame();
  s.audio.SetSoundOn(false);
  s.Frame();
  EXPECT_EQ(Peak(s.Frame()), 0.0f);
  // 0 is the id that stands for no voice.
  EXPECT_EQ(SceneAudio::Play(s.scene, "beep"), 0u);
  // The name is looked up even with the sound off, so a misspelt one shows at once and not only
  // when a player turns sound on.
  EXPECT_THROW(SceneAudio::Play(s.scene, "no such sound"), std::logic_error);
}

// A default scene has no audio service to look the name up in, so even a sound nobody added gives
// 0 and does not throw.
TEST(SceneAudio, AScenewithoutAudioPlaysNothing) {
  Scene scene;
  EXPECT_EQ(SceneAudio::Play(scene, "hum"), 0u);
}

}  // namespace
}  // namespace swish
