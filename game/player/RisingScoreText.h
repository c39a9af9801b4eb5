#pragma once
// RisingScoreText: the score over a basket that has just scored, "+300" for a clean shot and
// "+150" off the rim. Each time its object is shown it reads the player's shot, rises from its
// place and fades out within a second, then hides its object again.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class TextMesh;

class RisingScoreText : public Component {
 public:
  struct Setup {
    Ref<TextMesh> label;
    float riseMetres = 0.9f;
    float seconds = 0.9f;
  };
  Setup setup;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Vec3 restPosition_{0.0f};
  float age_ = 0.0f;
};

}  // namespace swish
