/*
 * Collects the distinct notes a set of songs plays into one sorted list, which PlaysPreset
 * searches by bisection.
 */
#include "platform/audio/PlayedNotes.h"

#include <algorithm>
#include <array>

namespace swish {

std::optional<PlayedNotes> PlayedNotes::Of(std::span<const SongTimeline* const> songs) {
  PlayedNotes played;
  for (const SongTimeline* song : songs) {
    std::array<int, 16> program;
    // -1 marks a channel with no instrument; the table starts afresh for each song, so no set-up
    // carries over.
    program.fill(-1);
    for (const Song::Instrument& instrument : song->instruments)
      if (instrument.channel >= 0 && instrument.channel < 16)
        program[static_cast<std::size_t>(instrument.channel)] = instrument.program;
    for (const SongTimeline::Event& event : song->events) {
      if (!event.on) continue;
      const int channel = event.channel;
      if (program[channel] < 0) return std::nullopt;
      played.notes_.push_back({BankOf(channel), program[channel], event.key, event.velocity});
    }
  }
  std::sort(played.notes_.begin(), played.notes_.end());
  played.notes_.erase(std::unique(played.notes_.begin(), played.notes_.end()), played.notes_.end());
  return played;
}

bool PlayedNotes::PlaysPreset(int bank, int program) const {
  // Key 0 and velocity 0 sort ahead of the preset's other notes, so the search lands on its first
  // note if it has one.
  const auto first = std::lower_bound(notes_.begin(), notes_.end(), Note{bank, program, 0, 0});
  return first != notes_.end() && first->bank == bank && first->program == program;
}

}  // namespace swish
