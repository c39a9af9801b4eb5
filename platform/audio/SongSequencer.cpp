/*
 * Steps through a song by frame: Next sends the events now due to the sink, then returns how many
 * frames to render before calling again, having already moved its position past them.
 */
#include "platform/audio/SongSequencer.h"

#include <algorithm>

namespace swish {

void SongSequencer::Start(const SongTimeline* song, Sink& sink) {
  song_ = song != nullptr && song->lengthFrames > 0 ? song : nullptr;
  frame_ = 0;
  nextEvent_ = 0;
  if (song_ == nullptr) return;
  for (const Song::Instrument& instrument : song_->instruments) sink.SetUp(instrument);
}

int SongSequencer::Next(int limit, Sink& sink) {
  if (song_ == nullptr) return limit;
  const std::vector<SongTimeline::Event>& events = song_->events;
  for (;;) {
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame_) {
      const SongTimeline::Event& event = events[nextEvent_++];
      if (event.on)
        sink.NoteOn(event.channel, event.key, event.velocity);
      else
        sink.NoteOff(event.channel, event.key);
    }
    if (frame_ < song_->lengthFrames) break;
    // The loop's end: notes were cut there, so the top starts clean.
    frame_ = 0;
    // The loop repeats so that events at frame 0 are sent before any frames are handed out.
    nextEvent_ = 0;
  }
  std::int64_t until = song_->lengthFrames;
  if (nextEvent_ < events.size()) until = std::min(until, events[nextEvent_].frame);
  // With an event 100 frames away and a limit of 64, successive calls return 64 and 36.
  const int frames = static_cast<int>(std::min<std::int64_t>(until - frame_, limit));
  frame_ += frames;
  return frames;
}

}  // namespace swish
