// The part of a soundfont a set of songs sounds: which notes the songs ask for, and files that
// cannot be cut exactly, which are refused with the reason (the whole file is loaded then).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/FluidSynthMusic.h"
#include "platform/audio/PlayedNotes.h"
#include "platform/audio/SoundfontSubset.h"

namespace swish {
namespace {

// Instruments are {channel, program} and notes {start, length, channel, key, velocity}, with start
// and length in beats.
SongTimeline Timeline(const std::vector<Song::Instrument>& instruments,
                      const std::vector<Song::Note>& notes) {
  Song song;
  song.instruments = instruments;
  song.notes = notes;
  return SongTimeline::From(song, 48000);
}

// The first song plays key 40 at velocity 90 twice, which counts once. Channel 9 is the drum
// channel, so its program 0 is listed under bank 128. The notes come out sorted across songs:
// program 4 of the second song stands before program 33 of the first.
TEST(PlayedNotes, AreEachPresetKeyAndVelocityOnceWithTheDrumKitOnItsBank) {
  const SongTimeline first = Timeline(
      {{0, 33}, {9, 0}}, {{0.0, 1.0, 0, 40, 90}, {1.0, 1.0, 0, 40, 90}, {2.0, 1.0, 9, 36, 127}});
  const SongTimeline second = Timeline({{0, 4}}, {{0.0, 1.0, 0, 60, 70}});
  const std::vector<const SongTimeline*> songs{&first, &second};
  const std::optional<PlayedNotes> played = PlayedNotes::Of(songs);
  ASSERT_TRUE(played);
  EXPECT_EQ(played->Notes(),
            (std::vector<PlayedNotes::Note>{{0, 4, 60, 70}, {0, 33, 40, 90}, {128, 0, 36, 127}}));
  EXPECT_TRUE(played->PlaysPreset(128, 0));
  // Program 0 is played only as a drum kit, which must not be taken for program 0 of bank 0.
  EXPECT_FALSE(played->PlaysPreset(0, 0));
}

TEST(PlayedNotes, AreUnknownWhenASongPlaysAChannelItSetsNothingUpFor) {
  // Only channel 0 gets an instrument but the note is on channel 2. One such note makes the whole
  // answer unknown, since a list without it would cut away samples the song needs.
  const SongTimeline song = Timeline({{0, 33}}, {{0.0, 1.0, 2, 40, 90}});
  const std::vector<const SongTimeline*> songs{&song};
  EXPECT_FALSE(PlayedNotes::Of(songs)) << "channel 2 keeps the preset an earlier song chose";
}

TEST(SoundfontSubset, RefusesFilesItCannotCutExactlyAndSaysWhy) {
  const std::string soundfont = FluidSynthMusic::SystemSoundfonts().front();
  ASSERT_TRUE(std::filesystem::is_regular_file(soundfont))
      << "scripts/install-deps installs timgm6mb-soundfont";
  const std::filesystem::path folder = testing::TempDir();
  // Copies the first `keep` bytes of the real soundfont, so each damaged file differs from a good
  // one in just one way: it is cut short or its tag is spoilt.
  const auto write = [&](const std::string& name, std::size_t keep, bool riff) {
    std::ifstream in(soundfont, std::ios::binary);
    std::vector<char> bytes(keep);
    in.read(bytes.data(), static_cast<std::streamsize>(keep));
    // A soundfont starts with the tag RIFF; one wrong letter is enough to make it another kind of
    // file.
    if (!riff) bytes[0] = 'X';
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(keep));
    return path;
  };
  // No songs give a known but empty set of notes, unlike the unknown one above, so it can be
  // dereferenced. The refusals below then come from the files and not from the notes.
  PlayedNotes notes = *PlayedNotes::Of({});
  // The last file keeps a good header, but its chunk sizes still promise the data of the whole
  // file, which 100000 bytes do not hold.
  const struct {
    std::string path, reason;
  } cases[] = {
      {(folder / "missing.sf2").string(), "it cannot be read"},
      {write("not-riff.sf2", 4096, false), "it is not a SoundFont 2 file"},
      {write("cut-in-samples.sf2", 100000, true), "a chunk reaches past the end of the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string why;
    // An empty result means refused, and the reason names the file.
    EXPECT_TRUE(SoundfontSubset::Cut(c.path, notes, why).empty());
    EXPECT_EQ(why, "the soundfont " + c.path + " cannot be cut: " + c.reason);
  }
}

}  // namespace
}  // namespace swish
