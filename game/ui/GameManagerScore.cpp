// GameManager: the level's score and the compact number format of the coin count.
#include <string>

#include "game/flow/GameManager.h"
#include "platform/services/NumberFormatter.h"

namespace swish {

void GameManager::AddScore(int value) {
  score += value;
  SetLabel(setup.scoreText, std::to_string(score));
}

void GameManager::ResetScoreMultiplySlider() {}
void GameManager::AddToMultiplySlider() {}
void GameManager::RemoveFromMultiplySlider() {}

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
