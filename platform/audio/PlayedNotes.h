#pragma once
// PlayedNotes: every note a set of songs can ask of a General MIDI synthesiser, as the preset
// (bank and program) that plays it, its key and its velocity. A soundfont needs to hold only
// the zones these notes reach (SoundfontSubset.h).
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/Song.h"

namespace swish {

class PlayedNotes {
 public:
  struct Note {
    int bank = 0, program = 0, key = 0, velocity = 0;
    auto operator<=>(const Note&) const = default;
  };

  // The General MIDI bank a channel plays from: channel 10 (9 from 0) is the drum kit.
  static int BankOf(int channel) { return channel == 9 ? 128 : 0; }

  // Empty when a song plays a channel it sets up no instrument for: that channel keeps
  // whatever preset the song before it chose, so which preset sounds is not known here.
  static std::optional<PlayedNotes> Of(std::span<const SongTimeline* const> songs);

  // Sorted, each note once.
  const std::vector<Note>& Notes() const { return notes_; }
  bool PlaysPreset(int bank, int program) const;

 private:
  std::vector<Note> notes_;
};

}  // namespace swish
