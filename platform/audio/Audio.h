#pragma once
// Audio: the game's sound service, reached through the scene's services. It holds the sounds
// and songs by name, plays them through the mixer, and keeps the player's two switches: sound
// (every effect) and music, restored from the progress file at start.
//
// The game thread uses all of it. Sounds and songs are added while the game sets up and are
// never removed, so the mixer's thread can read them as long as this service lives; a device
// that pulls the mixer must be closed before the service goes.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/Mixer.h"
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
  void AddSong(std::string name, const Song& song);
  bool HasSound(std::string_view name) const;
  const Sound* FindSound(std::string_view name) const;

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
  bool HasMusic() const { return music_ != nullptr; }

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
  std::unique_ptr<MusicSource> music_;
  std::unique_ptr<AudioSwitchStore> switches_;
  Mixer mixer_;  // after the music it plays
  // Node-based maps: an entry never moves once added, so the mixer may hold its address.
  std::unordered_map<std::string, Sound> sounds_;
  std::unordered_map<std::string, SongTimeline> songs_;
  std::string song_;
  bool soundOn_ = true;
  bool musicOn_ = true;
  bool frozen_ = false;
  bool suspended_ = false;
};

}  // namespace swish
