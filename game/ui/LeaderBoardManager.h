#pragma once
// LeaderBoardManager: the made-up standings board shown after every level. Apart from the
// player's own row, every name is drawn from the bot handles the opponents wear and every coin
// number is random; the numbers drawn are shown ranked, the most at the top, so the board reads
// as standings. The player's row is marked. Nothing is kept from one level to the next.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/opponents/BotNicknames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameObject;
class PlayerController;
class Text;

class LeaderBoardManager : public Component {
 public:
  struct Setup {
    std::vector<Ref<Text>> nameTexts;  // row 0 (the top) first; at least four rows
    std::vector<Ref<Text>> coinTexts;  // row 0 first; at least one row
    Ref<PlayerController> playerController;
    // Per row, row 0 first: shown on the player's row only (the highlight); may be empty.
    std::vector<Ref<GameObject>> playerRowMarks;
  };
  Setup setup;

  // Fills the board for a lost level: the player in row 2 or 3, a bot on top with "100".
  void InitGameOverLeaderBoard();
  // Fills the board for a passed level, the player on top with "100".
  void InitLevelPassedLeaderBoard();

  // `value` cut to its first `maxLength` UTF-16 code units, never inside a character: a cut
  // that would split a surrogate pair keeps the pair whole.
  static std::string Truncate(const std::string& value, int maxLength);

 private:
  // Steps 1 and 2 of both fills: a random handle and a random 50 to 79 in every row, the
  // numbers below row 0 written from the most down.
  void FillWithBots();
  void PutPlayerIn(int row);
  std::string PlayerName() const;

  static constexpr const std::array<std::string_view, 52>& names = kBotNicknames;
};

}  // namespace swish
