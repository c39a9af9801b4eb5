/*
 * Turns game events into sounds from the scene's audio service. Components call the free functions
 * at the end, which find the scene's player and do nothing if there is none; Play() then chooses
 * gain, rate and clock for the cue. The charge tone is the one voice whose id is kept, because
 * Simulate() raises its pitch while it sounds and Stop() ends it.
 */
#include "game/audio/CuePlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/SceneAudio.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

// Converts a pitch step to a playback rate: 0 gives 1.0, 5 about 1.33 and 12 gives 2.0.
float Semitones(float semitones) { return std::pow(2.0f, semitones / 12.0f); }

}  // namespace

CuePlayer& CuePlayer::Of(Scene& scene) {
  SceneAudio::Of(scene);
  return scene.GetOrAddSystem<CuePlayer>(scene);
}

void CuePlayer::Play(Cue cue) {
  if (SceneAudio::Service(scene_) == nullptr) return;
  VoiceOptions options;
  options.followsGameTime = !IsInterfaceCue(cue);
  switch (cue) {
    case Cue::Charge:
      // Ends a tone that still sounds before its id is overwritten, since nothing could stop it
      // afterwards.
      Stop(Cue::Charge);
      chargeHeld_ = 0.0f;
      options.gain = 0.7f;
      charge_ = SceneAudio::Play(scene_, CueName(cue), options);
      return;
    case Cue::Throw:
      Stop(Cue::Charge);
      break;
    case Cue::Coin: {
      const double now = scene_.time().GameTime();
      // Coins 0.5 seconds apart get steps 0, 2, 4 and so on; the seventh reaches 12 and later ones
      // stay there. A gap of 0.6 or more starts again at 0.
      coinStep_ =
          now - lastCoin_ < kCoinRunGapSeconds ? std::min(coinStep_ + 2, kCoinRunTopSemitones) : 0;
      lastCoin_ = now;
      options.rate = Semitones(static_cast<float>(coinStep_));
      break;
    }
    default:
      break;
  }
  SceneAudio::Play(scene_, CueName(cue), options);
}

void CuePlayer::Stop(Cue cue) {
  Audio* audio = SceneAudio::Service(scene_);
  // An id of 0 means that no charge tone is held, so a second stop does nothing.
  if (cue != Cue::Charge || audio == nullptr || charge_ == 0) return;
  audio->Stop(charge_);
  charge_ = 0;
}

void CuePlayer::Countdown(float secondsLeft) {
  // Rounding up makes 4.2 seconds left count as 5. A tick needs the whole number to fall, so 4.2
  // and then 4.1 tick once at most. The number is stored when it rises too, which readies the next
  // countdown.
  const int whole = static_cast<int>(std::ceil(secondsLeft));
  const bool entered = whole < countdownWhole_;
  countdownWhole_ = whole;
  if (!entered || whole < 1 || whole > 5) return;
  VoiceOptions options;
  options.rate = whole <= 2 ? Semitones(5.0f) : 1.0f;
  SceneAudio::Play(scene_, CueName(Cue::CountdownTick), options);
}

void CuePlayer::PlayEnvironmentMusic(int environment) {
  Audio* audio = SceneAudio::Service(scene_);
  const std::string_view song = EnvironmentSong(environment);
  if (audio == nullptr || song.empty()) return;
  audio->PlayMusic(song);
}

void CuePlayer::Simulate(float gameDeltaSeconds) {
  Audio* audio = SceneAudio::Service(scene_);
  if (audio == nullptr || charge_ == 0) return;
  chargeHeld_ += gameDeltaSeconds;
  // The charge lasts as long as the finger is down; a release that throws nothing ends it too.
  const Input* input = scene_.GetSystem<Input>();
  // Without an Input system only the time limit ends the tone here.
  if (chargeHeld_ > kChargeLongestSeconds || (input != nullptr && !input->PointerHeld())) {
    Stop(Cue::Charge);
    return;
  }
  // Held for 0.7 seconds, the tone is 6 semitones up, a rate of about 1.41; from 1.4 seconds on it
  // stays at 2.
  audio->SetRate(charge_, Semitones(12.0f * std::min(chargeHeld_ / kChargeRiseSeconds, 1.0f)));
}

// Systems are never added mid-frame (the frame walks their list): a scene without its cue player
// (most tests) plays nothing.
void PlayCue(Component& from, Cue cue) {
  if (CuePlayer* cues = from.scene().GetSystem<CuePlayer>()) cues->Play(cue);
}
void StopCue(Component& from, Cue cue) {
  if (CuePlayer* cues = from.scene().GetSystem<CuePlayer>()) cues->Stop(cue);
}
void CountdownCue(Component& from, float secondsLeft) {
  if (CuePlayer* cues = from.scene().GetSystem<CuePlayer>()) cues->Countdown(secondsLeft);
}
void PlayEnvironmentMusic(Component& from, int environment) {
  if (CuePlayer* cues = from.scene().GetSystem<CuePlayer>())
    cues->PlayEnvironmentMusic(environment);
}

}  // namespace swish
