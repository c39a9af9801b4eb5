#pragma once
// Song: a piece of music as it is written, in beats, for a General MIDI synthesiser: which
// instrument plays on each channel and the notes. Songs loop: the last beat joins the first.
// SongTimeline is the same song laid out in frames, ready for the audio thread.
#include <cstdint>
#include <vector>

namespace swish {

struct Song {
  // A General MIDI channel set-up; channel 9 is the drum kit.
  struct Instrument {
    int channel = 0;
    int program = 0;   // General MIDI program, 0-127
    int volume = 100;  // 0-127
    int pan = 64;      // 0 left, 64 centre, 127 right
    int reverb = 40;   // 0-127
  };
  struct Note {
    double beat = 0.0;   // start, from the top of the song
    double beats = 1.0;  // length
    int channel = 0;
    int key = 60;  // MIDI key, 60 is middle C
    int velocity = 100;
  };

  double beatsPerMinute = 120.0;
  double lengthBeats = 16.0;  // the loop's length; notes past it are cut there
  std::vector<Instrument> instruments;
  std::vector<Note> notes;

  void Add(int channel, double beat, double beats, int key, int velocity) {
    notes.push_back({beat, beats, channel, key, velocity});
  }
};

struct SongTimeline {
  struct Event {
    std::int64_t frame = 0;
    bool on = false;  // note on, else note off
    std::uint8_t channel = 0, key = 0, velocity = 0;
  };
  std::vector<Song::Instrument> instruments;
  std::vector<Event> events;  // by frame; at one frame note-offs come first
  std::int64_t lengthFrames = 0;

  // Lays the song out at `sampleRate`, cutting notes at the loop's end.
  static SongTimeline From(const Song& song, int sampleRate);
};

}  // namespace swish
