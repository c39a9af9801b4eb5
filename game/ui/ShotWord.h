#pragma once
// ShotWord: the word that pops up over the play when a throw of the player's scores in a race:
// "SWISH!" in gold for a clean shot, its own word in blue for one in off the rim, so the two
// read apart at a glance. It sits on the object that the "svoosh" animation shows and pops
// (the animation moves and scales it); each time it is shown it reads the shot just scored and
// fades in and out over the animation's length.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class Text;

class ShotWord : public Component {
 public:
  struct Look {
    std::string word;
    Color32 fill;
    Color32 outline;
  };
  struct Setup {
    Ref<Text> label;
    Look clean{"SWISH!", {255, 226, 80, 255}, {190, 70, 20, 255}};
    Look rim{"RIM SHOT!", {140, 220, 255, 255}, {22, 52, 120, 255}};
    float fadeInSeconds = 0.08f;
    float holdSeconds = 0.6f;  // from the start: then it fades out
    float seconds = 0.9f;      // the animation's length
  };
  Setup setup;

  void OnEnable() override;
  void Update() override;

  // The look chosen when last shown: read by tests.
  const Look& Shown() const { return *shown_; }

 private:
  void Apply();

  const Look* shown_ = &setup.clean;
  float age_ = 0.0f;
};

}  // namespace swish
