#pragma once
// KnockDownSensor: what knocks the worn figure over. On a child of the figure, a trigger the size
// of the figure's body senses what strikes it; an opponent's ball or a moving obstacle (a
// kinematic body, such as a turning arm) that meets the figure faster than a glancing touch
// calls the match controller's knock-down. The box collider the knock-down adds to the figure
// to throw it is fitted to the body before physics first moves it.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameManager;

class KnockDownSensor : public Component {
 public:
  struct Setup {
    Ref<GameManager> gameManager;
    Vec3 bodyCenter{0.0f, 0.89f, 0.0f};  // the figure's body, in the figure's local axes
    Vec3 bodySize{0.62f, 1.78f, 0.44f};
    float knockDownSpeed = 4.5f;  // metres per second: slower strikes only brush the figure
  };
  Setup setup;

  void Awake() override;
  void OnTriggerEnter(GameObject& other) override;
  // An obstacle's speed is measured over the frame after it touched.
  void Update() override;
  void LateUpdate() override;

 private:
  struct Touch {
    Ref<GameObject> obstacle;
    Mat4 before;  // its world matrix when it touched
    double at;    // game time when it touched
  };
  void KnockDown();

  std::vector<Touch> touches_;
};

}  // namespace swish
