#include "game/ui/LeaderBoardManager.h"

#include <algorithm>
#include <utility>

#include "game/player/PlayerController.h"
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
  for (const Ref<Text>& row : setup.coinTexts)
    Write(row, std::to_string(Random::Range(kFewestBotCoins, kMostBotCoins + 1)));
}

std::string LeaderBoardManager::PlayerName() const {
  std::string name = setup.playerController->GetPlayerName();
  return name.empty() ? "You" : name;
}

void LeaderBoardManager::InitGameOverLeaderBoard() {
  FillWithBots();
  const int playerRow = Random::Range(2, 4);  // row 2 or row 3
  Write(setup.nameTexts[playerRow], PlayerName());
  Write(setup.coinTexts[0], kTopCoins);
}

void LeaderBoardManager::InitLevelPassedLeaderBoard() {
  FillWithBots();
  Write(setup.nameTexts[0], PlayerName());
  Write(setup.coinTexts[0], kTopCoins);
}

}  // namespace swish
