/*
 * Keeps sounds and songs by name, prepares them on the calling thread or a worker, and passes play
 * requests to the mixer according to the player's two switches. Set-up fills the maps;
 * StartPreparing then runs once, and Prepare makes the listed sounds and loads the music, which
 * AttachLoadedMusic gives to the mixer on the game thread. A sound's `made` flag hands it between
 * threads: it is set after the sound is written and read before the sound is used.
 */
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
  // The music bus keeps its gain even with music off; that switch works by giving the mixer no
  // song.
  mixer_.SetBusGain(Bus::Music, kMusicGain);
}

Audio::~Audio() = default;

void Audio::AddSound(std::string name, Sound sound) {
  // An Entry holds an atomic and cannot be moved, so it is built in place in the map.
  const auto [entry, added] = sounds_.try_emplace(std::move(name));
  if (!added) return;
  entry->second.sound = std::move(sound);
  entry->second.made.store(true, std::memory_order_release);
}

void Audio::AddSound(std::string name, std::function<Sound()> make) {
  // Declared once the worker has its list: made here, since nobody else will.
  if (preparation_ == Preparation::Started) {
    // The name is checked first so that `make` does not run for a sound already known.
    if (!sounds_.contains(name)) AddSound(std::move(name), make());
    return;
  }
  const auto [entry, added] = sounds_.try_emplace(std::move(name));
  if (added) entry->second.make = std::move(make);
}

void Audio::LoadMusicLater(MusicLoader load, std::function<void(const std::string&)> failed) {
  if (music_ || preparation_ == Preparation::Started) return;
  loadMusic_ = std::move(load);
  musicFailed_ = std::move(failed);
}

void Audio::PrepareAfterFirstFrame() {
  if (preparation_ == Preparation::None) preparation_ = Preparation::AfterFirstFrame;
}

void Audio::PrepareNow() { StartPreparing(true); }

bool Audio::Prepared() const {
  // The loader stays set until AttachLoadedMusic clears it, so this covers music that is loaded
  // but not yet attached.
  if (loadMusic_) return false;
  for (const auto& [name, entry] : sounds_)
    if (!entry.made.load(std::memory_order_acquire)) return false;
  return true;
}

void Audio::BeginFrame() {
  ++framesBegun_;
  // The second call means that one whole frame has passed. A request made later than that starts
  // at the next BeginFrame.
  if (preparation_ == Preparation::AfterFirstFrame && framesBegun_ >= 2) StartPreparing(false);
  if (loadMusic_ && worker_.Done()) AttachLoadedMusic();
}

void Audio::StartPreparing(bool now) {
  if (preparation_ == Preparation::Started) return;
  // Set before the lists are taken: from here AddSong throws and AddSound makes its sound at once,
  // so nothing is left off the worker's list.
  preparation_ = Preparation::Started;
  // The worker gets entry addresses and never walks the map, to which the game thread may still
  // add.
  std::vector<Entry*> unmade;
  for (auto& [name, entry] : sounds_)
    if (!entry.made.load(std::memory_order_relaxed)) unmade.push_back(&entry);
  std::vector<const SongTimeline*> songs;
  for (const auto& [name, song] : songs_) songs.push_back(&song);
  std::optional<PlayedNotes> notes = PlayedNotes::Of(songs);
  if (now) {
    Prepare(unmade, notes);
    AttachLoadedMusic();
  } else {
    worker_.Start(
        [this, unmade = std::move(unmade), notes = std::move(notes)] { Prepare(unmade, notes); });
  }
}

void Audio::Prepare(const std::vector<Entry*>& unmade, const std::optional<PlayedNotes>& notes) {
  for (Entry* entry : unmade) {
    // Asked between sounds, so a stop request lets the sound in hand finish and skips the rest.
    if (worker_.StopRequested()) return;
    entry->sound = entry->make();
    entry->made.store(true, std::memory_order_release);
  }
  if (loadMusic_ && !worker_.StopRequested()) loadedMusic_ = loadMusic_(notes, musicProblem_);
}

void Audio::AttachLoadedMusic() {
  // Cleared on failure too, so HasMusic turns false and Prepared no longer waits for music.
  loadMusic_ = nullptr;
  if (!loadedMusic_) {
    if (!musicProblem_.empty() && musicFailed_) musicFailed_(musicProblem_);
    return;
  }
  music_ = std::move(loadedMusic_);
  mixer_.SetMusicSource(music_.get());
}

void Audio::AddSong(std::string name, const Song& song) {
  if (preparation_ == Preparation::Started)
    throw std::logic_error("the song \"" + name + "\" is added after the music was prepared");
  songs_.try_emplace(std::move(name), SongTimeline::From(song, kAudioSampleRate));
}

bool Audio::HasSound(std::string_view name) const { return sounds_.contains(std::string(name)); }

const Sound* Audio::FindSound(std::string_view name) const {
  const auto found = sounds_.find(std::string(name));
  if (found == sounds_.end() || !found->second.made.load(std::memory_order_acquire)) return nullptr;
  return &found->second.sound;
}

VoiceId Audio::Play(std::string_view name, const VoiceOptions& options) {
  const auto found = sounds_.find(std::string(name));
  // Checked before the sound switch, so a wrong name throws even with sound off.
  if (found == sounds_.end())
    throw std::logic_error("no sound called \"" + std::string(name) + "\"");
  // Not made yet: skipped, never waited for.
  if (!soundOn_ || !found->second.made.load(std::memory_order_acquire)) return 0;
  return mixer_.Play(found->second.sound, options);
}

void Audio::PlayMusic(std::string_view name) {
  const auto found = songs_.find(std::string(name));
  if (found == songs_.end()) throw std::logic_error("no song called \"" + std::string(name) + "\"");
  if (song_ == name) return;
  // Remembered even with music off, so that SetMusicOn can start it later.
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
  // Only a real change reaches the mixer; switching on again would restart the song from its top.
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
