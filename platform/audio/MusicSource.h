#pragma once
// MusicSource: what plays the music bus. The mixer calls it on the audio thread only, between
// the commands it hands over from the game thread.
namespace swish {

struct SongTimeline;

class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Starts `song` from its beginning, letting what played before ring out; null stops.
  virtual void Play(const SongTimeline* song) = 0;
  // Writes `frames` interleaved stereo frames; false (and nothing written) when silent.
  virtual bool Render(float* stereo, int frames) = 0;
};

}  // namespace swish
