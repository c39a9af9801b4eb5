#pragma once
// Audio: the game's sound service, reached through the scene's services. It holds the sounds
// and songs by name, plays them through the mixer, and keeps the player's two switches: sound
// (every effect) and music, restored from the progress file at start.
//
// The game thread uses all of it. Sounds and songs are added while the game sets up and are
// never removed, so the mixer's thread can read them as long as this service lives; a device
// that pulls the mixer must be closed before the service goes.
//
// Nothing slow stands before the first frame: sounds may be declared with the code that makes
// them and the music with the code that loads it, and a host that attaches an output asks for
// them to be prepared on a worker once the first frame is out. A sound asked for before it is
// made is skipped; a song asked for before the music is loaded starts when it is. With no
// output attached (a headless run nobody listens to) nothing is made at all.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/BackgroundJob.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PlayedNotes.h"
#include "platform/audio/Song.h"
#include "platform/audio/Sound.h"

namespace swish {

class AudioSwitchStore;
class MusicSource;

class Audio {
 public:
  // The switches' names in their table.
  static constexpr std::string_view kSoundSwitch = "sound";
  static constexpr std::string_view kMusicSwitch = "music";
  // Bus gains: the music sits under the effects.
  static constexpr float kEffectsGain = 1.0f;
  static constexpr float kMusicGain = 0.6f;

  // Either may be null: no music source plays no music; no store keeps the switches for this
  // run only.
  Audio(std::unique_ptr<MusicSource> music, std::unique_ptr<AudioSwitchStore> switches);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Set-up. A name added twice keeps the sound it had (a voice may be playing it).
  void AddSound(std::string name, Sound sound);
  // A sound made by `make` when the sounds are prepared (on the worker); until then it is
  // known by name but silent.
  void AddSound(std::string name, std::function<Sound()> make);
  // Songs are added before the preparation starts, and throw std::logic_error after: the music
  // is loaded for the notes of the songs known then.
  void AddSong(std::string name, const Song& song);
  // The music source, made by `load` after the sounds, told the notes the songs play (empty
  // when that cannot be known); when it answers null with a reason, `failed` hears the reason
  // on the game thread, and the game plays without music.
  using MusicLoader = std::function<std::unique_ptr<MusicSource>(
      const std::optional<PlayedNotes>& notes, std::string& why)>;
  void LoadMusicLater(MusicLoader load, std::function<void(const std::string&)> failed = {});
  bool HasSound(std::string_view name) const;
  // Null while the sound is not made yet.
  const Sound* FindSound(std::string_view name) const;

  // A host attaches an output: the declared sounds are made and the music loaded on a worker,
  // starting at the second BeginFrame, once the first frame has been drawn.
  void PrepareAfterFirstFrame();
  // The same at once, on this thread (tests, and runs that record their sound).
  void PrepareNow();
  // True once every declared sound is made and the music (if any) attached.
  bool Prepared() const;
  // Once a frame, on the game thread: starts the preparation when due, and hands the music to
  // the mixer once it is loaded.
  void BeginFrame();

  // Plays the sound called `name`; 0 while sound is switched off. An unknown name is a mistake
  // in the game's code and throws std::logic_error.
  VoiceId Play(std::string_view name, const VoiceOptions& options = {});
  void SetRate(VoiceId voice, float rate) { mixer_.SetRate(voice, rate); }
  void Stop(VoiceId voice) { mixer_.Stop(voice); }

  // Plays the song called `name` in a loop from its top, unless it is already the one playing;
  // with music switched off it is remembered and starts when music comes on. Throws
  // std::logic_error for an unknown name.
  void PlayMusic(std::string_view name);
  void StopMusic();
  // The song asked for last; empty when none.
  const std::string& CurrentSong() const { return song_; }
  // A music source is playing or on its way.
  bool HasMusic() const { return music_ != nullptr || loadMusic_ != nullptr; }

  bool SoundOn() const { return soundOn_; }
  bool MusicOn() const { return musicOn_; }
  // Saved in the progress file at once.
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);

  // The game's time stands still (time scale 0): world sounds and music hold.
  void SetGameTimeFrozen(bool frozen);
  // The window is minimised: everything holds.
  void SetSuspended(bool suspended);

  Mixer& mixer() { return mixer_; }

 private:
  struct Entry {
    Sound sound;
    std::function<Sound()> make;    // empty once made
    std::atomic<bool> made{false};  // set by whoever made it, after `sound`
  };
  enum class Preparation : std::uint8_t { None, AfterFirstFrame, Started };

  // The work of the worker: every sound not yet made, then the music.
  void Prepare(const std::vector<Entry*>& unmade, const std::optional<PlayedNotes>& notes);
  void StartPreparing(bool now);
  void AttachLoadedMusic();

  std::unique_ptr<MusicSource> music_;
  std::unique_ptr<AudioSwitchStore> switches_;
  Mixer mixer_;  // after the music it plays
  // Node-based maps: an entry never moves once added, so the mixer may hold its address.
  std::unordered_map<std::string, Entry> sounds_;
  std::unordered_map<std::string, SongTimeline> songs_;
  std::string song_;
  bool soundOn_ = true;
  bool musicOn_ = true;
  bool frozen_ = false;
  bool suspended_ = false;

  MusicLoader loadMusic_;
  std::function<void(const std::string&)> musicFailed_;
  std::unique_ptr<MusicSource> loadedMusic_;  // the worker's, until Done()
  std::string musicProblem_;                  // the worker's, until Done()
  Preparation preparation_ = Preparation::None;
  int framesBegun_ = 0;
  BackgroundJob worker_;  // last: joined before the rest goes
};

}  // namespace swish
