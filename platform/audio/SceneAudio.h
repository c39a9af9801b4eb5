#pragma once
// SceneAudio: the scene's side of the audio service. As a scene system it holds the world's
// sounds and the music while the game's time stands still (time scale 0) and lets them go on
// when time runs again; its helpers play a sound from anywhere in the scene with one call, and
// do nothing when the scene has no audio service (most tests).
#include <string_view>

#include "platform/audio/Mixer.h"
#include "platform/scene/SceneSystem.h"

namespace swish {

class Audio;
class Scene;

// The sound every button of the interface makes when tapped.
inline constexpr std::string_view kButtonTapSound = "tap";

class SceneAudio : public SceneSystem {
 public:
  explicit SceneAudio(Scene& scene) : scene_(scene) {}

  // The scene's system, added the first time it is asked for: while the scene is set up, never
  // during a frame (the frame walks the systems' list).
  static SceneAudio& Of(Scene& scene);
  // The scene's audio service, or null.
  static Audio* Service(Scene& scene);

  // Plays the sound called `name`; 0 when there is no audio or sound is off.
  static VoiceId Play(Scene& scene, std::string_view name, const VoiceOptions& options = {});
  // A sound of the interface: it plays on while the game's time stands still.
  static VoiceId PlayInterface(Scene& scene, std::string_view name, float gain = 1.0f);

  // Follows the time scale the frame runs at, and lets the service prepare its sounds.
  void BeginFrame() override;

 private:
  Scene& scene_;
};

}  // namespace swish
