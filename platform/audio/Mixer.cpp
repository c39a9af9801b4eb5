/*
 * Turns queued game-thread commands into mixed audio. The public calls only push a Command; Render
 * drains the queue through Apply, which changes the voices, ramps and music source, then mixes in
 * blocks. RenderBlock sums the voices into effects_ through MixVoice, scales them by the effects
 * gain, adds the ducked music and runs the limiter last. A voice slot is taken in Apply and freed
 * in RenderBlock by setting its id to 0, so both stay on the audio thread.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/MusicSource.h"

namespace swish {

namespace {

// The music drops to this share while effects sound, coming down over about 30 ms and back up
// over about 400 ms, so a cue stands out without the music pumping.
constexpr float kDuckedMusic = 0.55f;
// Share of the remaining gap closed per frame, so the approach is exponential: 30 ms after a cue
// starts, about 63% is covered and the gain has gone from 1.0 to about 0.72.
constexpr float kDuckAttack = 1.0f / (0.03f * kAudioSampleRate);
constexpr float kDuckRelease = 1.0f / (0.4f * kAudioSampleRate);
// Effects quieter than this leave the music as it is.
constexpr float kDuckThreshold = 0.02f;

}  // namespace

Mixer::Mixer(MusicSource* music) : music_(music) {}

void Mixer::Post(const Command& command) { commands_.Push(command); }

VoiceId Mixer::Play(const Sound& sound, const VoiceOptions& options) {
  // MixVoice interpolates between two neighbouring samples and works with size - 1, so shorter
  // sounds never reach the queue.
  if (sound.samples.size() < 2) return 0;
  const VoiceId voice = nextId_;
  if (!commands_.Push(
          {.kind = Command::Kind::Play, .voice = voice, .sound = &sound, .options = options}))
    return 0;
  // The id advances only after a successful push, and skips 0 on wrapping because 0 marks a free
  // slot.
  if (++nextId_ == 0) nextId_ = 1;
  return voice;
}

void Mixer::SetRate(VoiceId voice, float rate) {
  Post({.kind = Command::Kind::SetRate, .voice = voice, .value = rate});
}

void Mixer::Stop(VoiceId voice) { Post({.kind = Command::Kind::Stop, .voice = voice}); }

void Mixer::SetBusGain(Bus bus, float gain) {
  Post({.kind = Command::Kind::BusGain, .value = gain, .bus = bus});
}

void Mixer::PlayMusic(const SongTimeline* song) {
  Post({.kind = Command::Kind::Music, .song = song});
}

void Mixer::SetMusicSource(MusicSource* music) {
  Post({.kind = Command::Kind::Source, .music = music});
}

void Mixer::SetGameTimeFrozen(bool frozen) {
  Post({.kind = Command::Kind::Freeze, .flag = frozen});
}

void Mixer::SetSuspended(bool suspended) {
  Post({.kind = Command::Kind::Suspend, .flag = suspended});
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  for (Voice& voice : voices_)
    if (voice.id == id) return &voice;
  return nullptr;
}

void Mixer::Apply(const Command& command) {
  switch (command.kind) {
    case Command::Kind::Play: {
      Voice* voice = Find(0);        // a free slot
      // The caller already holds an id for this sound; later commands with it find no voice and do
      // nothing.
      if (voice == nullptr) return;  // every slot sounding: the newest sound yields
      const VoiceOptions& options = command.options;
      const float pan = std::clamp(options.pan, -1.0f, 1.0f);
      *voice = Voice{};
      voice->id = command.voice;
      voice->sound = command.sound;
      // The lower bound keeps the position moving forward and the division by rate in MixVoice
      // finite.
      voice->rate = std::clamp(options.rate, 0.01f, 8.0f);
      // Panning only lowers the far side: at pan 0.5 left gets half the gain and right all of it,
      // and at 0 both get all of it.
      voice->left = options.gain * std::min(1.0f, 1.0f - pan);
      voice->right = options.gain * std::min(1.0f, 1.0f + pan);
      voice->followsGameTime = options.followsGameTime;
      return;
    }
    case Command::Kind::SetRate:
      // Id 0 has to be ruled out first, since Find(0) would return a free slot.
      if (Voice* voice = command.voice != 0 ? Find(command.voice) : nullptr)
        voice->rate = std::clamp(command.value, 0.01f, 8.0f);
      return;
    case Command::Kind::Stop:
      // A voice already stopping keeps its countdown, so a repeated Stop does not jump back to
      // full level.
      if (Voice* voice = command.voice != 0 ? Find(command.voice) : nullptr;
          voice != nullptr && voice->stopping < 0)
        voice->stopping = kStopRamp;
      return;
    case Command::Kind::BusGain:
      (command.bus == Bus::Effects ? effectsGain_ : musicGain_).target =
          std::max(0.0f, command.value);
      return;
    case Command::Kind::Music:
      // Remembered even with no source, so that a Source command arriving later can start it.
      song_ = command.song;
      if (music_ != nullptr) music_->Play(song_);
      return;
    case Command::Kind::Source:
      music_ = command.music;
      if (music_ != nullptr && song_ != nullptr) music_->Play(song_);
      return;
    case Command::Kind::Freeze:
      world_.target = command.flag ? 0.0f : 1.0f;
      return;
    case Command::Kind::Suspend:
      master_.target = command.flag ? 0.0f : 1.0f;
      return;
  }
}

bool Mixer::MixVoice(Voice& voice, const float* gain, int frames) {
  const std::vector<float>& samples = voice.sound->samples;
  const std::size_t size = samples.size();
  const double last = static_cast<double>(size - 1);
  const bool loops = voice.sound->loops;
  for (int i = 0; i < frames; ++i) {
    if (loops) {
      if (voice.position >= static_cast<double>(size)) voice.position -= static_cast<double>(size);
    } else if (voice.position >= last) {
      // Position stays below the last sample for a sound that does not loop, so the wrap of `next`
      // to 0 happens only in loops.
      return false;
    }
    const std::size_t index = static_cast<std::size_t>(voice.position);
    const std::size_t next = index + 1 < size ? index + 1 : 0;
    const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
    // Linear interpolation: position 2.25 gives three quarters of sample 2 and one quarter of
    // sample 3.
    const float sample = samples[index] + (samples[next] - samples[index]) * fraction;

    float envelope = gain[i];
    if (voice.started < kStartRamp) envelope *= static_cast<float>(voice.started++) / kStartRamp;
    if (!loops) {
      // Output frames left, not samples: 100 samples at rate 2 are 50 frames, which scales the
      // envelope by 50/96.
      const float left = static_cast<float>((last - voice.position) / voice.rate);
      if (left < kStartRamp) envelope *= left / kStartRamp;
    }
    if (voice.stopping >= 0) {
      // The countdown runs from 480 to 1, scaling from full level down to 1/480, and the voice
      // ends on the frame after.
      if (voice.stopping == 0) return false;
      envelope *= static_cast<float>(voice.stopping--) / kStopRamp;
    }
    effects_[2 * i] += sample * envelope * voice.left;
    effects_[2 * i + 1] += sample * envelope * voice.right;
    voice.position += voice.rate;
  }
  return true;
}

void Mixer::RenderBlock(float* stereo, int frames) {
  const std::size_t samples = static_cast<std::size_t>(2 * frames);
  // Silent needs both value and target at 0, so a fade-out is still mixed to its end, and a resume
  // leaves this branch at the next block.
  if (master_.Silent()) {  // suspended: everything holds
    std::memset(stereo, 0, samples * sizeof(float));
    return;
  }
  // Read before the ramp moves in this block, so the block in which the fade reaches 0 is still
  // mixed. While held, the music's Render is not called.
  const bool worldHeld = world_.Silent();
  const bool music = music_ != nullptr && !worldHeld && music_->Render(musicBlock_.data(), frames);
  const bool voices =
      std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; });
  if (!voices && !music) {
    // Nothing sounds (no voice, or before the sounds are ready): the block is silence, and what
    // the frames would have done is to move the gains along their ramps and the limiter on.
    activeVoices_.store(0, std::memory_order_relaxed);
    master_.Advance(frames);
    world_.Advance(frames);
    effectsGain_.Advance(frames);
    std::memset(stereo, 0, samples * sizeof(float));
    limiter_.Process(stereo, frames);
    return;
  }

  for (int i = 0; i < frames; ++i) {
    masterGain_[i] = master_.Next();
    // The master gain is folded in, so each voice needs just one gain array.
    worldGain_[i] = world_.Next() * masterGain_[i];
  }

  std::fill_n(effects_.begin(), samples, 0.0f);
  int active = 0;
  for (Voice& voice : voices_) {
    if (voice.id == 0) continue;
    ++active;
    // A held voice keeps its slot, its position and its place in the active count.
    if (voice.followsGameTime && worldHeld) continue;
    if (!MixVoice(voice, voice.followsGameTime ? worldGain_.data() : masterGain_.data(), frames)) {
      voice.id = 0;
      --active;
    }
  }
  activeVoices_.store(active, std::memory_order_relaxed);

  float effectsPeak = 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float gain = effectsGain_.Next();
    stereo[2 * i] = effects_[2 * i] * gain;
    stereo[2 * i + 1] = effects_[2 * i + 1] * gain;
    // Measured after the bus gain, so effects turned down to nothing do not duck the music.
    effectsPeak = std::max({effectsPeak, std::fabs(stereo[2 * i]), std::fabs(stereo[2 * i + 1])});
  }

  if (music) {
    const float duckTarget = effectsPeak > kDuckThreshold ? kDuckedMusic : 1.0f;
    const float duckRate = duckTarget < duck_ ? kDuckAttack : kDuckRelease;
    for (int i = 0; i < frames; ++i) {
      duck_ += (duckTarget - duck_) * duckRate;
      const float gain = musicGain_.Next() * duck_ * worldGain_[i];
      stereo[2 * i] += musicBlock_[2 * i] * gain;
      stereo[2 * i + 1] += musicBlock_[2 * i + 1] * gain;
    }
  }
  limiter_.Process(stereo, frames);
}

void Mixer::Render(float* stereo, int frames) {
  // All waiting commands are applied before the first block, so a command posted during this call
  // waits for the next one.
  Command command;
  while (commands_.Pop(command)) Apply(command);
  for (int done = 0; done < frames;) {
    // The scratch arrays hold kBlock frames, so 600 frames are mixed as 256, 256 and 88.
    const int block = std::min(kBlock, frames - done);
    RenderBlock(stereo + 2 * done, block);
    done += block;
  }
}

}  // namespace swish
