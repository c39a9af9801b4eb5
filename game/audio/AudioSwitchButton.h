#pragma once
// AudioSwitchButton: the menu's sound or music switch, on the button's object. A tap turns it
// over and the audio service keeps the new state in the progress file; its disabler (a cross
// over the icon) shows while it is off, from the state restored at start on.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class AudioSwitchButton : public Component {
 public:
  enum class Switch { Sound, Music };
  struct Setup {
    Switch which = Switch::Sound;
    Ref<GameObject> disabler;  // shown while the switch is off
  };
  Setup setup;

  // On when there is no audio service: nothing is switched off.
  bool On() const;
  void Toggle();

  void Start() override;

 private:
  void ShowState();
};

}  // namespace swish
