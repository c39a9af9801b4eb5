#pragma once
// CuePlayer: plays the game's cues and its music, one scene system per scene. It keeps what a
// cue needs across calls: the charge tone that rises while the throw is held and ends with the
// throw, the run of coins that climbs in pitch, the duel's last whole seconds, the environment
// whose song is playing. Without an audio service (most tests) it does nothing.
//
// Components call the one-line helpers at their events: PlayCue(*this, Cue::Swish).
#include "game/audio/Cue.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/SceneSystem.h"

namespace swish {

class Component;
class Scene;

class CuePlayer : public SceneSystem {
 public:
  // The charge tone climbs an octave over this much held time, about the hold that reaches the
  // far basket, and stops by itself after the longest hold a throw may take.
  static constexpr float kChargeRiseSeconds = 1.4f;
  static constexpr float kChargeLongestSeconds = 5.0f;
  // Coins closer together than this form a run; each one sounds two semitones higher, up to
  // an octave.
  static constexpr double kCoinRunGapSeconds = 0.6;
  static constexpr int kCoinRunTopSemitones = 12;

  explicit CuePlayer(Scene& scene) : scene_(scene) {}
  // The scene's cue player (and its SceneAudio), added the first time: while the scene is set
  // up, never during a frame.
  static CuePlayer& Of(Scene& scene);

  void Play(Cue cue);
  // Ends a cue that lasts (the charge) before its time; other cues end by themselves.
  void Stop(Cue cue);
  // Called each frame of the duel countdown: ticks as each of the last five seconds begins,
  // the final two higher.
  void Countdown(float secondsLeft);
  // Plays the song of environment 1 to 5; another number leaves the music as it is.
  void PlayEnvironmentMusic(int environment);

  // Raises the charge tone with the held game time, and ends it when the pointer is up.
  void Simulate(float gameDeltaSeconds) override;

 private:
  Scene& scene_;
  VoiceId charge_ = 0;
  float chargeHeld_ = 0.0f;
  double lastCoin_ = -1e9;
  int coinStep_ = 0;
  int countdownWhole_ = 1 << 30;
};

// The calls the game's components make at their events; nothing without a cue player.
void PlayCue(Component& from, Cue cue);
void StopCue(Component& from, Cue cue);
void CountdownCue(Component& from, float secondsLeft);
void PlayEnvironmentMusic(Component& from, int environment);

}  // namespace swish
