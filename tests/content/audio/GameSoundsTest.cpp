// The game's own sounds, rendered through the mixer as a player hears them: every cue and every
// environment's song sounds, stays short where it should, and never clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/audio/CueSounds.h"
#include "content/audio/EnvironmentSongs.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSwitchStore.h"
#include "platform/audio/FluidSynthMusic.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/NullAudioDevice.h"
#include "tests/platform/audio/AudioProbe.h"

namespace swish {
namespace {

TEST(CueSounds, EachCueSoundsWithinItsLengthAndNeverClips) {
  Audio audio(nullptr, nullptr);
  AddCueSounds(audio);
  audio.PrepareNow();
  for (Cue cue : kAllCues) {
    const std::string name(CueName(cue));
    SCOPED_TRACE(name);
    const Sound* sound = audio.FindSound(name);
    ASSERT_NE(sound, nullptr);
    EXPECT_LE(sound->Seconds(), 1.6) << "a cue is short";
    EXPECT_EQ(sound->loops, cue == Cue::Charge);

    NullAudioDevice device(audio.mixer());
    device.SetCapture(true);
    const VoiceId voice = audio.Play(name);
    // A looping cue is heard for a second; the others to their end.
    const double seconds = sound->loops ? 1.0 : sound->Seconds();
    device.Render(static_cast<int>(seconds * kAudioSampleRate));
    if (sound->loops) audio.Stop(voice);
    for (int i = 0; i < 20; ++i) device.Render(480);  // the stop ramp and the limiter's delay
    EXPECT_EQ(audio.mixer().ActiveVoices(), 0);

    const std::vector<float>& out = device.captured();
    EXPECT_GT(testing::Peak(out), 0.2f);
    EXPECT_GT(testing::Rms(out), 0.02);
    EXPECT_LT(testing::Peak(out), Limiter::kCeiling)
        << "loud enough without leaning on the limiter";
    testing::KeepForListening("cue-" + name, out);
  }
}

TEST(EnvironmentSongs, EachEnvironmentHasASongThatPlays) {
  std::string error;
  std::unique_ptr<FluidSynthMusic> music =
      FluidSynthMusic::Load(FluidSynthMusic::SystemSoundfonts(), error);
  ASSERT_TRUE(music) << error;
  Audio audio(std::move(music), nullptr);
  AddEnvironmentSongs(audio);
  // The songs' loops last 16 to 24 s; listening keeps a whole loop, the check takes 4 s.
  const double seconds = std::getenv("SWISHLINE_WAV_DIR") ? 24.0 : 4.0;
  for (int environment = 1; environment <= 5; ++environment) {
    const std::string name(EnvironmentSong(environment));
    SCOPED_TRACE(name);
    const Song song = MakeEnvironmentSong(environment);
    EXPECT_GE(60.0 / song.beatsPerMinute * song.lengthBeats, 15.0)
        << "a loop long enough to live with";

    NullAudioDevice device(audio.mixer());
    device.SetCapture(true);
    audio.PlayMusic(name);
    device.Render(static_cast<int>(seconds * kAudioSampleRate));
    const std::vector<float>& out = device.captured();
    EXPECT_GT(testing::Peak(out), 0.1f);
    EXPECT_GT(testing::Rms(out), 0.02);
    EXPECT_LT(testing::Peak(out), Limiter::kCeiling);
    testing::KeepForListening("music-" + name, out);
  }
}

// The music holds only the part of the soundfont the songs sound; every song, one after the
// other as the game changes them, must come out sample for sample as from the whole file.
TEST(EnvironmentSongs, PlayFromThePartOfTheSoundfontTheySoundExactlyAsFromTheWhole) {
  std::vector<SongTimeline> songs;
  for (int environment = 1; environment <= 5; ++environment)
    songs.push_back(SongTimeline::From(MakeEnvironmentSong(environment), kAudioSampleRate));
  std::vector<const SongTimeline*> all;
  for (const SongTimeline& song : songs) all.push_back(&song);
  const std::optional<PlayedNotes> notes = PlayedNotes::Of(all);
  ASSERT_TRUE(notes);

  std::string error;
  const auto whole = FluidSynthMusic::Load(FluidSynthMusic::SystemSoundfonts(), error);
  const auto part = FluidSynthMusic::Load(FluidSynthMusic::SystemSoundfonts(), error, &*notes);
  ASSERT_TRUE(whole && part) << error;
  EXPECT_FALSE(whole->HoldsPart());
  ASSERT_TRUE(part->HoldsPart()) << "the soundfont could not be cut";
  constexpr int kBlock = 4800;
  std::vector<float> fromWhole(2 * kBlock), fromPart(2 * kBlock);
  for (const SongTimeline& song : songs) {
    whole->Play(&song);
    part->Play(&song);
    // A whole loop and the top again: every note of the song, and the last song's tail.
    for (std::int64_t frame = 0; frame < song.lengthFrames + 2 * kAudioSampleRate;
         frame += kBlock) {
      whole->Render(fromWhole.data(), kBlock);
      part->Render(fromPart.data(), kBlock);
      ASSERT_EQ(fromWhole, fromPart) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace swish
