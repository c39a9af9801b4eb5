// The cues that keep state between calls, heard through a null device: the coin run climbing,
// the countdown's ticks, the charge rising and ending with the throw, the music per environment.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/audio/AudioSwitchButton.h"
#include "game/audio/CuePlayer.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSwitchStore.h"
#include "platform/audio/MusicSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/platform/audio/AudioProbe.h"

namespace swish {
namespace {

// One step of game time, and also the length of sound rendered for it, so the two clocks stay
// together.
constexpr float kFrame = 1.0f / 60.0f;

Sound Sine(double hz, double seconds, bool loops = false) {
  Sound sound;
  sound.loops = loops;
  for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * kAudioSampleRate); ++i)
    sound.samples.push_back(
        0.3f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kAudioSampleRate)));
  return sound;
}

// The pitch of a stretch of sound, from its rising zero crossings.
double Pitch(const std::vector<float>& stereo) {
  // Samples alternate left and right, so steps of two read the left channel alone. A 60th of a
  // second at 3000 Hz holds about 50 crossings, and one crossing more or less shifts the result by
  // 60 Hz, which the tests' tolerances must allow for.
  int crossings = 0;
  for (std::size_t i = 2; i < stereo.size(); i += 2)
    if (stereo[i - 2] < 0.0f && stereo[i] >= 0.0f) ++crossings;
  return crossings / (static_cast<double>(stereo.size() / 2) / kAudioSampleRate);
}

// A scene whose cues are plain tones, so what is heard can be measured.
struct CueScene {
  // The order matters: the scene's services and the device's mixer both refer to audio, and cues
  // is found through the scene, so audio comes first and cues last.
  Audio audio{nullptr, nullptr};
  Scene scene;
  NullAudioDevice device{audio.mixer()};
  CuePlayer& cues;

  CueScene() : scene(WithAudio(audio)), cues(CuePlayer::Of(scene)) {
    audio.AddSound(std::string(CueName(Cue::Coin)), Sine(3000.0, 0.05));
    audio.AddSound(std::string(CueName(Cue::CountdownTick)), Sine(2000.0, 0.05));
    // 0.1 s at 1200 Hz is 120 whole cycles, so the loop joins without a jump that would disturb
    // the pitch count.
    audio.AddSound(std::string(CueName(Cue::Charge)), Sine(1200.0, 0.1, true));
    audio.AddSound(std::string(CueName(Cue::Throw)), Sine(150.0, 0.2));
    scene.Start();
  }
  static Services WithAudio(Audio& audio) {
    Services services;
    services.audio = &audio;
    return services;
  }
  const std::vector<float>& Frame() {
    // The scene runs first, so whatever it changes in this step is already heard in the sound
    // rendered after it.
    scene.Frame(kFrame);
    return device.Render(static_cast<int>(kFrame * kAudioSampleRate));
  }
};

TEST(CuePlayer, AQuickRunOfCoinsClimbsInPitchAndAPauseStartsAgain) {
  CueScene s;
  // Each coin takes five frames, about 0.083 s. That outlasts the 0.05 s tone, so two coins never
  // overlap in a measurement, yet the next coin still follows soon enough to continue the run.
  const auto coinPitch = [&] {
    s.cues.Play(Cue::Coin);
    s.Frame();  // the start ramp
    const double pitch = Pitch(s.Frame());
    for (int i = 0; i < 3; ++i) s.Frame();
    return pitch;
  };
  const double first = coinPitch();
  const double second = coinPitch();
  const double third = coinPitch();
  EXPECT_NEAR(first, 3000.0, 100.0);
  // Each coin climbs two semitones: about 1.122 times the first pitch, or 3367 Hz, then about 1.26
  // times, or 3780 Hz.
  EXPECT_NEAR(second / first, std::pow(2.0, 2.0 / 12.0), 0.04);
  EXPECT_NEAR(third / first, std::pow(2.0, 4.0 / 12.0), 0.04);
  // A full second without a coin ends the run.
  for (int i = 0; i < 60; ++i) s.Frame();
  EXPECT_NEAR(coinPitch(), first, 100.0) << "after a pause the run starts from the bottom";
}

TEST(CuePlayer, TheCountdownTicksOnceForEachOfTheLastFiveSeconds) {
  CueScene s;
  s.device.SetCapture(true);
  // Starting at 8 leaves three seconds in which a tick would be too early and counted as extra.
  // Countdown is called on every frame, so it must also stay silent when the same second is passed
  // again.
  for (float left = 8.0f; left > 0.0f; left -= kFrame) {
    s.cues.Countdown(left);
    s.Frame();
  }
  EXPECT_EQ(testing::Onsets(s.device.captured(), 0.05f, kAudioSampleRate / 4).size(), 5u);
}

TEST(CuePlayer, TheChargeRisesAnOctaveWhileHeldAndEndsWithTheThrow) {
  CueScene s;
  s.cues.Play(Cue::Charge);
  s.Frame();
  const double start = Pitch(s.Frame());
  while (s.scene.time().GameTime() < CuePlayer::kChargeRiseSeconds + 0.1) s.Frame();
  // The loop ran 0.1 s past the rise, so the pitch has reached its top: about 40 crossings in a
  // frame, against about 20 at the start.
  EXPECT_NEAR(Pitch(s.Frame()) / start, 2.0, 0.1);
  s.cues.Play(Cue::Throw);
  // The charge loops and would not end by itself. Two frames give it time to fade, while the 0.2 s
  // throw is still sounding.
  s.Frame();
  s.Frame();
  EXPECT_EQ(s.audio.mixer().ActiveVoices(), 1) << "only the throw sounds";
}

TEST(CuePlayer, EachEnvironmentAsksForItsOwnSong) {
  CueScene s;
  // The songs are empty because only the name of the current one is checked.
  for (int environment = 1; environment <= 5; ++environment)
    s.audio.AddSong(std::string(EnvironmentSong(environment)), Song{});
  s.cues.PlayEnvironmentMusic(3);
  EXPECT_EQ(s.audio.CurrentSong(), "rooftops");
  s.cues.PlayEnvironmentMusic(0);
  EXPECT_EQ(s.audio.CurrentSong(), "rooftops") << "no such environment: the music stays";
  s.cues.PlayEnvironmentMusic(1);
  EXPECT_EQ(s.audio.CurrentSong(), "city");
}

TEST(AudioSwitchButton, ATapTurnsItsSwitchOverAndItsCrossShowsTheSavedState) {
  for (const auto which : {AudioSwitchButton::Switch::Sound, AudioSwitchButton::Switch::Music}) {
    // A new scene for each switch, so the first round's state does not reach the second.
    CueScene s;
    const bool sound = which == AudioSwitchButton::Switch::Sound;
    (sound ? s.audio.SetSoundOn(false) : s.audio.SetMusicOn(false));  // as restored at start
    GameObject& object = s.scene.CreateGameObject("Switch");
    GameObject& cross = s.scene.CreateGameObject("Cross", &object.transform());
    auto& button = object.AddComponent<AudioSwitchButton>();
    button.setup = {which, RefTo(cross)};
    // The object is made after the scene started, so it is woken by hand, once its setup and the
    // saved state are in place for it to read.
    s.scene.Wake(object);
    s.Frame();
    EXPECT_TRUE(cross.activeSelf()) << "off at start";
    button.Toggle();
    EXPECT_TRUE(sound ? s.audio.SoundOn() : s.audio.MusicOn());
    EXPECT_FALSE(cross.activeSelf());
    EXPECT_TRUE(sound ? s.audio.MusicOn() : s.audio.SoundOn()) << "the other switch stays";
  }
}

}  // namespace
}  // namespace swish
