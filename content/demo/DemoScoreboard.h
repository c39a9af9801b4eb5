#pragma once
// DemoScoreboard: the match's numbers on screen for the demo. A ball dropping through the
// hoop's lower trigger volume (this component sits on it) scores 300, fills the combo bar a
// step, counts towards the four baskets of a level and pays a coin.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class Text;
class Image;
class Slider;

namespace demo {

class DemoScoreboard : public Component {
 public:
  struct Setup {
    Ref<Text> scoreText;
    Ref<Text> multiplyText;
    Ref<Image> comboFill;
    Ref<Slider> levelProgress;  // 0 to 4 baskets
    Ref<Text> coinText;
    int pointsPerShot = 300;
    float comboStep = 0.34f;  // fill per score; a full bar raises the multiplier
  };
  Setup setup;

  void Start() override;
  void OnTriggerEnter(GameObject& other) override;

  int score() const { return score_; }

 private:
  void Show();

  int score_ = 0;
  int shots_ = 0;
  int multiplier_ = 1;
  int coins_ = 0;
};

}  // namespace demo
}  // namespace swish
