#include "game/ui/LeaderBoardManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "game/player/PlayerController.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Random.h"
#include "platform/services/Utf8.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr int kShownNameLength = 6;  // a longer handle is cut to this on the board
constexpr int kFewestBotCoins = 50;
constexpr int kMostBotCoins = 79;
constexpr const char* kTopCoins = "100";  // what a passed level pays

void Write(const Ref<Text>& label, std::string text) {
  if (Text* t = label.get()) t->SetText(std::move(text));
}
}  // namespace

std::string LeaderBoardManager::Truncate(const std::string& value, int maxLength) {
  std::size_t units = 0;
  std::size_t pos = 0;
  while (pos < value.size() && units < static_cast<std::size_t>(std::max(maxLength, 0))) {
    const char32_t c = NextCodePoint(value, pos);
    units += c > 0xFFFF ? 2 : 1;
  }
  return value.substr(0, pos);
}

void LeaderBoardManager::FillWithBots() {
  for (const Ref<Text>& row : setup.nameTexts)
    Write(row, Truncate(std::string(names[Random::Range(0, static_cast<int>(names.size()))]),
                        kShownNameLength));
  // One draw per row, as many as there are rows and in their order; row 0's number is drawn
  // too, though "100" is written over it.
  std::vector<int> coins;
  for (std::size_t row = 0; row < setup.coinTexts.size(); ++row)
    coins.push_back(Random::Range(kFewestBotCoins, kMostBotCoins + 1));
  if (coins.size() > 1) std::sort(coins.begin() + 1, coins.end(), std::greater<>());
  for (std::size_t row = 0; row < coins.size(); ++row)
    Write(setup.coinTexts[row], std::to_string(coins[row]));
}

void LeaderBoardManager::PutPlayerIn(int row) {
  Write(setup.nameTexts[row], PlayerName());
  Write(setup.coinTexts[0], kTopCoins);
  for (std::size_t mark = 0; mark < setup.playerRowMarks.size(); ++mark)
    if (GameObject* object = setup.playerRowMarks[mark].get())
      object->SetActive(static_cast<int>(mark) == row);
}

std::string LeaderBoardManager::PlayerName() const {
  std::string name = setup.playerController->GetPlayerName();
  return name.empty() ? "You" : name;
}

void LeaderBoardManager::InitGameOverLeaderBoard() {
  FillWithBots();
  PutPlayerIn(Random::Range(2, 4));  // row 2 or row 3
}

void LeaderBoardManager::InitLevelPassedLeaderBoard() {
  FillWithBots();
  PutPlayerIn(0);
}

}  // namespace swish
