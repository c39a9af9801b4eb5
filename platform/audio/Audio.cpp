#include "platform/audio/Audio.h"

#include <stdexcept>

#include "platform/audio/AudioSwitchStore.h"
#include "platform/audio/MusicSource.h"

namespace swish {

Audio::Audio(std::unique_ptr<MusicSource> music, std::unique_ptr<AudioSwitchStore> switches)
    : music_(std::move(music)), switches_(std::move(switches)), mixer_(music_.get()) {
  if (switches_) {
    soundOn_ = switches_->Get(kSoundSwitch, true);
    musicOn_ = switches_->Get(kMusicSwitch, true);
  }
  mixer_.SetBusGain(Bus::Effects, soundOn_ ? kEffectsGain : 0.0f);
  mixer_.SetBusGain(Bus::Music, kMusicGain);
}

Audio::~Audio() = default;

void Audio::AddSound(std::string name, Sound sound) {
  sounds_.try_emplace(std::move(name), std::move(sound));
}

void Audio::AddSong(std::string name, const Song& song) {
  songs_.try_emplace(std::move(name), SongTimeline::From(song, kAudioSampleRate));
}

bool Audio::HasSound(std::string_view name) const { return FindSound(name) != nullptr; }

const Sound* Audio::FindSound(std::string_view name) const {
  const auto found = sounds_.find(std::string(name));
  return found == sounds_.end() ? nullptr : &found->second;
}

VoiceId Audio::Play(std::string_view name, const VoiceOptions& options) {
  const Sound* sound = FindSound(name);
  if (sound == nullptr) throw std::logic_error("no sound called \"" + std::string(name) + "\"");
  return soundOn_ ? mixer_.Play(*sound, options) : 0;
}

void Audio::PlayMusic(std::string_view name) {
  const auto found = songs_.find(std::string(name));
  if (found == songs_.end()) throw std::logic_error("no song called \"" + std::string(name) + "\"");
  if (song_ == name) return;
  song_ = name;
  if (musicOn_) mixer_.PlayMusic(&found->second);
}

void Audio::StopMusic() {
  song_.clear();
  mixer_.PlayMusic(nullptr);
}

void Audio::SetSoundOn(bool on) {
  soundOn_ = on;
  // Sounds already playing fade out with the bus rather than stopping in a click.
  mixer_.SetBusGain(Bus::Effects, on ? kEffectsGain : 0.0f);
  if (switches_) switches_->Set(kSoundSwitch, on);
}

void Audio::SetMusicOn(bool on) {
  if (on != musicOn_) {
    const auto found = songs_.find(song_);
    // Off stops the synthesiser altogether; on starts the wanted song from its top.
    mixer_.PlayMusic(on && found != songs_.end() ? &found->second : nullptr);
  }
  musicOn_ = on;
  if (switches_) switches_->Set(kMusicSwitch, on);
}

void Audio::SetGameTimeFrozen(bool frozen) {
  if (frozen == frozen_) return;
  frozen_ = frozen;
  mixer_.SetGameTimeFrozen(frozen);
}

void Audio::SetSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  mixer_.SetSuspended(suspended);
}

}  // namespace swish
