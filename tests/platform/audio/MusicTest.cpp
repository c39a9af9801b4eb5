// The music: the sequencer's timing and loop, and FluidSynth playing a song.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/FluidSynthMusic.h"
#include "platform/audio/SongSequencer.h"
#include "tests/platform/audio/AudioProbe.h"

namespace swish {
namespace {

// Writes down each call as text, stamped with the frame the test has reached. Set-up carries no
// stamp, as it belongs to the start of the song and not to a place in it.
struct RecordingSink : SongSequencer::Sink {
  void SetUp(const Song::Instrument& instrument) override {
    events.push_back("program " + std::to_string(instrument.program));
  }
  void NoteOn(int, int key, int) override { events.push_back(At() + "on " + std::to_string(key)); }
  void NoteOff(int, int key) override { events.push_back(At() + "off " + std::to_string(key)); }
  // Reads the frame at the moment of the call, so the test must move it on only after Next has
  // returned.
  std::string At() const { return std::to_string(frame) + ": "; }
  std::vector<std::string> events;
  long frame = 0;
};

TEST(SongSequencer, SendsNotesOnTheirFramesCutsThemAtTheLoopAndStartsAgain) {
  Song song;
  song.beatsPerMinute = 60.0;  // a beat is a second: 48000 frames
  song.lengthBeats = 2.0;
  song.instruments.push_back({0, 12});
  song.Add(0, 0.0, 1.0, 60, 100);
  song.Add(0, 1.5, 1.0, 64, 100);  // runs past the loop's end
  const SongTimeline timeline = SongTimeline::From(song, 48000);

  RecordingSink sink;
  SongSequencer sequencer;
  // Next sends what is due now and returns how many frames may pass before it must be asked again,
  // at most the 30000 offered. The test steps through 0, 30000, 48000, 72000 and 96000: where an
  // event is nearer than 30000 frames, the step is cut to land on it.
  sequencer.Start(&timeline, sink);
  while (sink.frame < 100000) sink.frame += sequencer.Next(30000, sink);
  // The second note starts at 1.5 beats, frame 72000, and would last until 120000; the loop's end
  // at 2 beats cuts it at 96000. Its off is sent before the first note of the next round, so no
  // note hangs over the loop.
  EXPECT_EQ(sink.events,
            (std::vector<std::string>{"program 12", "0: on 60", "48000: off 60", "72000: on 64",
                                      "96000: off 64", "96000: on 60"}));
}

TEST(FluidSynthMusic, PlaysASongAndFallsSilentAfterItStops) {
  std::string error;
  std::unique_ptr<FluidSynthMusic> music =
      FluidSynthMusic::Load(FluidSynthMusic::SystemSoundfonts(), error);
  ASSERT_TRUE(music) << error << " (scripts/install-deps installs timgm6mb-soundfont)";
  Song song;
  song.instruments.push_back({0, 0});
  song.Add(0, 0.0, 1.0, 60, 110);
  const SongTimeline timeline = SongTimeline::From(song, kAudioSampleRate);

  std::vector<float> block(2 * 4800);
  music->Play(&timeline);
  ASSERT_TRUE(music->Render(block.data(), 4800));
  EXPECT_GT(testing::Peak(block), 0.01f);

  // Stopping the song does not silence the synthesiser at once: Render goes on returning true
  // while the notes die away, and false once it rests. The bound of 100 blocks keeps a synthesiser
  // that does not come to rest from hanging the test.
  music->Play(nullptr);
  int rendered = 0;
  while (music->Render(block.data(), 4800) && rendered < 100) ++rendered;
  EXPECT_LT(rendered, 100) << "the synthesiser rests once the notes and the reverb have died";
}

TEST(FluidSynthMusic, AMissingSoundfontIsNamedInTheReason) {
  std::string error;
  // A failed load gives a null pointer and leaves the reason in the string.
  EXPECT_EQ(FluidSynthMusic::Load({"/no/such/font.sf2"}, error), nullptr);
  EXPECT_EQ(error, "no General MIDI soundfont at /no/such/font.sf2");
}

}  // namespace
}  // namespace swish
