#pragma once
// SongWriter: writes a looping song in 4/4 the way one jots it down: instruments, lines of
// notes by name ("E5:0.5 G5:0.5 -:1"), chords, and drum grids of sixteen steps a bar.
#include <string_view>
#include <vector>

#include "platform/audio/Song.h"

namespace swish {

// The MIDI key of a note name: "C4" is 60, "F#3" 54, "Bb2" 46. A name that is no note throws
// std::invalid_argument.
int NoteKey(std::string_view name);

class SongWriter {
 public:
  static constexpr int kDrums = 9;  // the General MIDI drum channel

  SongWriter(double beatsPerMinute, int bars);

  void Instrument(int channel, int program, int volume, int pan = 64, int reverb = 40);
  // Notes one after the other from `beat`, each "name:beats", a dash for a rest; answers the
  // beat after the last.
  double Line(int channel, double beat, std::string_view notes, int velocity);
  // A chord of `keys` struck at `beat`, each string `strum` beats after the one below.
  void Chord(int channel, double beat, double beats, const std::vector<int>& keys, int velocity,
             double strum = 0.0);
  // A drum played on a grid of sixteenth notes, one character a step ('X' loud, 'x' normal,
  // 'o' soft, anything else silent), repeated from bar `fromBar` up to (not including) `toBar`.
  void Drum(int key, std::string_view grid, int fromBar, int toBar);

  int bars() const { return bars_; }
  const Song& song() const { return song_; }

 private:
  Song song_;
  int bars_;
};

}  // namespace swish
