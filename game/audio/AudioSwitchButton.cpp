/*
 * Reads and flips the sound or music setting through the scene's audio service. No copy of the
 * state is kept here: On() asks the service, and ShowState() updates the cross at start and after
 * a toggle.
 */
#include "game/audio/AudioSwitchButton.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SceneAudio.h"
#include "platform/scene/GameObject.h"

namespace swish {

bool AudioSwitchButton::On() const {
  const Audio* audio = SceneAudio::Service(scene());
  if (audio == nullptr) return true;
  return setup.which == Switch::Sound ? audio->SoundOn() : audio->MusicOn();
}

void AudioSwitchButton::Toggle() {
  Audio* audio = SceneAudio::Service(scene());
  if (audio == nullptr) return;
  if (setup.which == Switch::Sound)
    audio->SetSoundOn(!audio->SoundOn());
  else
    audio->SetMusicOn(!audio->MusicOn());
  ShowState();
}

void AudioSwitchButton::Start() { ShowState(); }

void AudioSwitchButton::ShowState() {
  // An unset disabler is skipped.
  if (GameObject* disabler = setup.disabler.get()) disabler->SetActive(!On());
}

}  // namespace swish
