/*
 * Forwards sound requests and the frame's pause state from a scene to its audio service, looked up
 * on each call.
 */
#include "platform/audio/SceneAudio.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"

namespace swish {

SceneAudio& SceneAudio::Of(Scene& scene) { return scene.GetOrAddSystem<SceneAudio>(scene); }

Audio* SceneAudio::Service(Scene& scene) { return scene.services().audio; }

VoiceId SceneAudio::Play(Scene& scene, std::string_view name, const VoiceOptions& options) {
  Audio* audio = Service(scene);
  return audio == nullptr ? 0 : audio->Play(name, options);
}

VoiceId SceneAudio::PlayInterface(Scene& scene, std::string_view name, float gain) {
  VoiceOptions options;
  options.gain = gain;
  options.followsGameTime = false;
  return Play(scene, name, options);
}

void SceneAudio::BeginFrame() {
  Audio* audio = Service(scene_);
  if (audio == nullptr) return;
  audio->BeginFrame();
  // Sent every frame, not just on a change; only a scale of exactly 0 freezes, so slow motion
  // keeps sounds running.
  audio->SetGameTimeFrozen(scene_.time().TimeScale() == 0.0f);
}

}  // namespace swish
