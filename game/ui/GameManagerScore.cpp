// GameManager: the level's score, the combo-multiplier bar and the compact number format of the
// coin count.
#include <string>

#include "game/flow/GameManager.h"
#include "platform/services/NumberFormatter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr float kRaiseStep = 0.01f;
constexpr float kDecayStep = 0.005f;
constexpr float kWrapAbove = 0.9f;  // a fuller bar empties and the multiplier goes up by one
// Raise steps per scoring throw: 40 for a clean 300, 20 for a 150 off the rim. Three clean shots
// in a row reach X2 within a race, against the decay of about 2 steps a second.
constexpr int kPointsPerRaiseStep = 300 / 40;
}  // namespace

void GameManager::AddScore(int value) {
  score += value;
  SetLabel(setup.scoreText, std::to_string(score));
  if (isVersusMode) return;  // a duel has its own count and no bar
  ++cutCount;                // one more basket of the track cleared
  for (int step = 0; step < value / kPointsPerRaiseStep; ++step) AddToMultiplySlider();
}

void GameManager::ResetScore() {
  score = 0;
  cutCount = 0;
}

void GameManager::ResetScoreMultiplySlider() {
  if (Image* bar = setup.feverSliderFillImage.get()) bar->SetFillAmount(0.0f);
  SetLabel(setup.multiplyText, "1X");
  multiplyCount = 1;
}

void GameManager::AddToMultiplySlider() {
  Image& bar = *setup.feverSliderFillImage;
  bar.SetFillAmount(bar.fillAmount() + kRaiseStep);
  if (bar.fillAmount() <= kWrapAbove) return;
  bar.SetFillAmount(0.0f);
  ++multiplyCount;
  SetLabel(setup.multiplyText, "X" + std::to_string(multiplyCount));
}

void GameManager::RemoveFromMultiplySlider() {
  Image& bar = *setup.feverSliderFillImage;
  if (bar.fillAmount() > 0.0f) bar.SetFillAmount(bar.fillAmount() - kDecayStep);
}

std::string GameManager::FormatNumber(const NumberFormatter& numbers, int num) {
  // Every further factor of 1000 adds another "K": 1234567 -> 1,234K, 12345678 -> 12.3KK.
  if (num >= 100000) return FormatNumber(numbers, num / 1000) + "K";
  if (num >= 10000) return numbers.Format(num / 1000.0, "0.#") + "K";
  return numbers.Format(num, "#,0");
}

std::string GameManager::FormatNumber(int num) const {
  return FormatNumber(*scene().services().numbers, num);
}

}  // namespace swish
