#pragma once
// RisingScoreText: the points over a basket that has just scored, "+300" in gold for a clean
// shot and "+150" in blue off the rim. Each time its object (under the hoop) is shown it reads
// the player's shot, rises from its place and fades out, then hides its object again. The
// points are a label of the interface drawn over the hoop, so they read large and clear over
// any backdrop at any distance; the label is made the first time the points show, and goes
// with this component.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class Text;

class RisingScoreText : public Component {
 public:
  struct Setup {
    float riseMetres = 0.9f;
    float seconds = 1.2f;
    Color32 perfectFill{255, 214, 60, 255};
    Color32 rimFill{140, 220, 255, 255};
    Color32 outline{27, 38, 74, 255};
    float fontSize = 124.0f;  // reference pixels
  };
  Setup setup;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  // After the camera has followed: the label stays on the hoop as the view moves.
  void LateUpdate() override;

  // The points' label; null until they first show. Read by tests.
  Text* label() const { return label_.get(); }

 private:
  // Places the object and the label for the age reached; hides the object at the end.
  void Apply();

  Ref<Text> label_;
  Vec3 restPosition_{0.0f};
  float age_ = 0.0f;
  bool perfect_ = true;
};

}  // namespace swish
