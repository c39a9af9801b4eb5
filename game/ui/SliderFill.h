#pragma once
// SliderFill: makes a slider's fill glide towards the slider's value instead of jumping there,
// at fillSpeed slider-value units per second of game time. It sits on the slider's object and
// follows every value change, whether a player or code made it.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class Slider;
class Widget;

class SliderFill : public Component {
 public:
  struct Setup {
    float fillSpeed = 1.0f;
  };
  Setup setup;

  // Takes the slider's current value as the one to glide to.
  void ValueChange();

  void Awake() override;
  // After the frame's Update and delayed calls: a value set in either is drawn gliding from its
  // first frame, never at the slider's own jump.
  void LateUpdate() override;

 private:
  Ref<Slider> slider;
  Ref<Widget> fillRect;
  float targetValue = 0.0f;
  float curValue = 0.0f;
};

}  // namespace swish
