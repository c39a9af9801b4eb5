#pragma once
// Mixer: plays voices of in-memory sounds and the music into one stereo stream.
//
// Two threads meet here. The game thread calls the commands (Play, Stop, SetRate, the bus gains,
// the pauses, the music); they are handed over through a lock-free queue and take effect at the
// start of the next block the audio thread renders. The audio thread (the device's callback, or
// whoever pulls the null device) calls Render. Neither side waits for the other, and Render
// neither allocates nor locks.
//
// What a listener hears: every voice starts and ends on a short ramp, so no click is heard when
// a sound starts, stops early or ends; gains change on ramps too; the music gets quieter while
// effects play; a limiter keeps the sum from clipping. With the game's time frozen, voices that
// follow game time and the music hold where they are (fading out and back in), while interface
// sounds play on; suspended (the window minimised), everything holds.
#include <array>
#include <atomic>
#include <cstdint>

#include "platform/audio/Limiter.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SpscQueue.h"

namespace swish {

class MusicSource;
struct SongTimeline;

enum class Bus : std::uint8_t { Effects, Music };

// A playing voice, as the game thread knows it; 0 is no voice.
using VoiceId = std::uint32_t;

struct VoiceOptions {
  float gain = 1.0f;
  float rate = 1.0f;  // playback speed and pitch: 2 is an octave up
  float pan = 0.0f;   // -1 left, 0 centre, 1 right
  // A sound of the game's world holds while the game's time stands still; an interface sound
  // (a button, a screen's fanfare) plays on.
  bool followsGameTime = true;
};

class Mixer {
 public:
  static constexpr int kMaxVoices = 32;
  // Frames of the ramps: a voice's start and natural end, and a stop, pause or gain change.
  static constexpr int kStartRamp = 96;  // 2 ms
  static constexpr int kStopRamp = 480;  // 10 ms

  // `music` plays the music bus; it may be null, and must outlive the mixer.
  explicit Mixer(MusicSource* music = nullptr);

  // Game thread. A full queue (nobody renders, or the game thread floods it) drops the command.
  // The sound must stay alive and unchanged while the mixer may play it.
  VoiceId Play(const Sound& sound, const VoiceOptions& options = {});
  void SetRate(VoiceId voice, float rate);
  void Stop(VoiceId voice);
  void SetBusGain(Bus bus, float gain);
  void PlayMusic(const SongTimeline* song);  // null stops the music
  // A music source that arrives late (loaded on a worker): it takes over the music bus, and
  // starts the song asked for meanwhile. It must outlive the mixer.
  void SetMusicSource(MusicSource* music);
  void SetGameTimeFrozen(bool frozen);
  void SetSuspended(bool suspended);

  // Audio thread: writes `frames` interleaved stereo frames.
  void Render(float* stereo, int frames);

  // Voices sounding after the last block rendered; readable from any thread.
  int ActiveVoices() const { return activeVoices_.load(std::memory_order_relaxed); }

 private:
  struct Command {
    enum class Kind : std::uint8_t { Play, SetRate, Stop, BusGain, Music, Source, Freeze, Suspend };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    const Sound* sound = nullptr;
    const SongTimeline* song = nullptr;
    MusicSource* music = nullptr;
    VoiceOptions options = {};
    float value = 0.0f;
    Bus bus = Bus::Effects;
    bool flag = false;
  };

  struct Voice {
    VoiceId id = 0;  // 0: the slot is free
    const Sound* sound = nullptr;
    double position = 0.0;  // in the sound's samples
    float rate = 1.0f;
    float left = 0.0f, right = 0.0f;  // gain times the pan's share
    bool followsGameTime = true;
    int started = 0;    // frames played, for the start ramp
    int stopping = -1;  // frames left of the stop ramp; -1 when not stopping
  };

  // A gain that moves to its target over kStopRamp frames.
  struct Ramp {
    float value = 1.0f, target = 1.0f;
    float Next() {
      constexpr float step = 1.0f / kStopRamp;
      if (value < target) value = value + step < target ? value + step : target;
      if (value > target) value = value - step > target ? value - step : target;
      return value;
    }
    // `frames` steps of Next at once: once at its target, a step changes nothing.
    void Advance(int frames) {
      for (; frames > 0 && value != target; --frames) Next();
    }
    bool Silent() const { return value == 0.0f && target == 0.0f; }
  };

  static constexpr int kBlock = 256;  // frames mixed at a time

  void Apply(const Command& command);
  Voice* Find(VoiceId id);
  void Post(const Command& command);
  void RenderBlock(float* stereo, int frames);
  // Adds the voice into the effects block; false once it has ended.
  bool MixVoice(Voice& voice, const float* worldGain, int frames);

  SpscQueue<Command, 256> commands_;
  MusicSource* music_;
  VoiceId nextId_ = 1;  // game thread

  // Audio thread from here on.
  std::array<Voice, kMaxVoices> voices_{};
  Ramp effectsGain_, musicGain_, world_, master_;
  float duck_ = 1.0f;                   // music's gain under effects
  const SongTimeline* song_ = nullptr;  // the song asked for last
  std::array<float, 2 * kBlock> effects_{}, musicBlock_{};
  std::array<float, kBlock> worldGain_{}, masterGain_{};
  Limiter limiter_;
  std::atomic<int> activeVoices_{0};
};

}  // namespace swish
