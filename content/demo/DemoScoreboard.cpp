#include "content/demo/DemoScoreboard.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace swish::demo {

namespace {
constexpr int kBasketsPerLevel = 4;
}

void DemoScoreboard::Start() { Show(); }

void DemoScoreboard::OnTriggerEnter(GameObject& other) {
  if (!other.CompareTag("ball")) return;
  score_ += setup.pointsPerShot;
  ++shots_;
  ++coins_;
  if (Image* fill = setup.comboFill.get()) {
    // The bar wraps to empty as it passes full, raising the multiplier as the game's does.
    const float next = fill->fillAmount() + setup.comboStep;
    if (next > 1.0f) ++multiplier_;
    fill->SetFillAmount(next > 1.0f ? next - 1.0f : next);
  }
  Show();
}

void DemoScoreboard::Show() {
  if (Text* text = setup.scoreText.get()) text->SetText(std::to_string(score_));
  if (Text* text = setup.multiplyText.get())
    text->SetText(multiplier_ == 1 ? "1X" : "X" + std::to_string(multiplier_));
  if (Text* text = setup.coinText.get()) text->SetText(std::to_string(coins_));
  // A level's four baskets: the bar fills with each score and starts over after the fourth.
  if (Slider* slider = setup.levelProgress.get())
    slider->SetValue(static_cast<float>(shots_ == 0 ? 0 : (shots_ - 1) % kBasketsPerLevel + 1));
}

}  // namespace swish::demo
