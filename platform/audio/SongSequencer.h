#pragma once
// SongSequencer: walks a song timeline in frames, looping, and says which notes start and end.
// The music synthesiser renders the frames between one event and the next.
#include <cstdint>

#include "platform/audio/Song.h"

namespace swish {

class SongSequencer {
 public:
  // Receives the song's set-up and its notes as they fall due.
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void SetUp(const Song::Instrument& instrument) = 0;
    virtual void NoteOn(int channel, int key, int velocity) = 0;
    virtual void NoteOff(int channel, int key) = 0;
  };

  // Starts `song` (null: nothing) from the top, setting up its instruments on `sink`.
  void Start(const SongTimeline* song, Sink& sink);
  bool Playing() const { return song_ != nullptr; }

  // Sends every event due now, then answers how many frames may be rendered before the next
  // one (at most `limit`), and moves on by that many.
  int Next(int limit, Sink& sink);

 private:
  const SongTimeline* song_ = nullptr;
  std::int64_t frame_ = 0;     // position in the loop
  std::size_t nextEvent_ = 0;  // first event not yet sent
};

}  // namespace swish
