/*
 * Converts a song's beats to frames, splitting each note into an on and an off event sorted for
 * playback.
 */
#include "platform/audio/Song.h"

#include <algorithm>
#include <cmath>

namespace swish {

SongTimeline SongTimeline::From(const Song& song, int sampleRate) {
  SongTimeline timeline;
  timeline.instruments = song.instruments;
  const double framesPerBeat = 60.0 / song.beatsPerMinute * sampleRate;
  // Each time is rounded from the song's top, so errors do not add up: at 120 beats per minute and
  // 48000 Hz, beat 1.5 is frame 36000.
  const auto frameOf = [&](double beat) {
    return static_cast<std::int64_t>(std::llround(beat * framesPerBeat));
  };
  timeline.lengthFrames = frameOf(song.lengthBeats);
  const auto byte = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); };
  for (const Song::Note& note : song.notes) {
    const std::int64_t start = frameOf(note.beat);
    const std::int64_t end = std::min(frameOf(note.beat + note.beats), timeline.lengthFrames);
    if (start < 0 || start >= end) continue;
    const std::uint8_t channel = static_cast<std::uint8_t>(std::clamp(note.channel, 0, 15));
    timeline.events.push_back({start, true, channel, byte(note.key), byte(note.velocity)});
    timeline.events.push_back({end, false, channel, byte(note.key), 0});
  }
  std::stable_sort(timeline.events.begin(), timeline.events.end(),
                   [](const Event& a, const Event& b) {
                     // With the off first, a key repeated without a gap is not silenced by its
                     // previous note's end.
                     return a.frame != b.frame ? a.frame < b.frame : !a.on && b.on;
                   });
  return timeline;
}

}  // namespace swish
