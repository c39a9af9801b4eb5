/*
 * Checks how the standings board fills its five rows: names cut to length, the player's place
 * after a loss or a pass, coin numbers and the highlighted row. The fixture wires labels, marks
 * and a nameless player to the board before the scene starts, and the tests then refill that same
 * board many times. They read each result back from the label texts, finding the player by the
 * word "You" that stands in for the missing name. Fills are random, so the tests check ranges and
 * order over many of them, and one test seeds the generator.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/opponents/BotNicknames.h"
#include "game/player/PlayerController.h"
#include "game/ui/LeaderBoardManager.h"
#include "platform/render/TextMesh.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish {
namespace {

TEST(LeaderBoardTruncateTest, CutsInUtf16UnitsAndNeverInsideACharacter) {
  // The strings are split before "cd" because c and d are hex digits and would otherwise be read
  // as part of the \x80 escape. The emoji takes four bytes but two UTF-16 units. A limit of 3
  // falls between those two, and the result keeps the whole character, so four units are shown,
  // one more than the limit.
  const struct {
    const char* name;
    int maxLength;
    const char* shown;
  } cases[] = {
      {"nothingbutnet", 6, "nothin"},  // 13 characters
      {"Ace", 6, "Ace"},
      {"tenletters", 10, "tenletters"},
      {"", 6, ""},
      {"ab\xF0\x9F\x8F\x80"
       "cd",
       3, "ab\xF0\x9F\x8F\x80"},  // the pair at 3-4 stays whole
      {"ab\xF0\x9F\x8F\x80"
       "cd",
       4, "ab\xF0\x9F\x8F\x80"},
      {"ab\xF0\x9F\x8F\x80"
       "cd",
       5,
       "ab\xF0\x9F\x8F\x80"
       "c"},
      {"\xC3\xA9l\xC3\xA8ve", 3, "\xC3\xA9l\xC3\xA8"},  // two-byte letters are one unit
  };
  for (const auto& c : cases)
    EXPECT_EQ(LeaderBoardManager::Truncate(c.name, c.maxLength), c.shown) << c.name;
}

class LeaderBoardTest : public ::testing::Test {
 protected:
  LeaderBoardTest() {
    testing::ResetGameStatics();
    board = &fixture.scene.CreateGameObject("LeaderBoard").AddComponent<LeaderBoardManager>();
    // The three lists run in parallel: index n in each belongs to row n.
    for (int row = 0; row < 5; ++row) {
      board->setup.nameTexts.push_back(RefTo(NewLabel()));
      board->setup.coinTexts.push_back(RefTo(NewLabel()));
      board->setup.playerRowMarks.push_back(
          RefTo(fixture.scene.CreateGameObject("Mark" + std::to_string(row))));
    }
    GameObject& player = fixture.scene.CreateGameObject("Player");
    auto& controller = player.AddComponent<PlayerController>();
    controller.setup.playerName = RefTo(
        fixture.scene.CreateGameObject("PlayerName", &player.transform()).AddComponent<TextMesh>());
    // The board reaches the player's name through this controller. The name text is left untouched
    // here, which is what makes the board show "You".
    board->setup.playerController = RefTo(controller);
    fixture.scene.Start();
  }
  void NamePlayer(std::string name) {
    board->setup.playerController->setup.playerName->setup.text = std::move(name);
  }
  Text& NewLabel() { return fixture.scene.CreateGameObject("Label").AddComponent<Text>(); }
  const std::string& Name(int row) const { return board->setup.nameTexts[row]->text(); }
  const std::string& Coins(int row) const { return board->setup.coinTexts[row]->text(); }

  // The row that reads "You", the player without a name; -1 for none.
  int PlayerRow() const {
    // Works only while the player is nameless. A result of -1 still fails in ExpectBotsAround,
    // since no list of marked rows equals {-1}.
    for (int row = 0; row < 5; ++row)
      if (Name(row) == "You") return row;
    return -1;
  }
  // The rows whose highlight shows.
  std::vector<int> MarkedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < 5; ++row)
      if (board->setup.playerRowMarks[row]->activeSelf()) rows.push_back(row);
    return rows;
  }
  // Every other row: a handle of the table, cut to 6; coins 50 to 79 but for row 0's "100".
  void ExpectBotsAround(int playerRow) const {
    // The handles go through the same Truncate as the board's names, so a long handle is compared
    // in its cut form.
    std::set<std::string> shown;
    for (std::string_view handle : kBotNicknames)
      shown.insert(LeaderBoardManager::Truncate(std::string(handle), 6));
    for (int row = 0; row < 5; ++row) {
      if (row != playerRow) {
        EXPECT_TRUE(shown.count(Name(row))) << Name(row);
      }
      // Row 0 has a fixed "100", outside the drawn range, and is checked after the loop. The other
      // rows are checked for range even when one is the player's.
      if (row == 0) continue;
      const int coins = std::stoi(Coins(row));
      EXPECT_GE(coins, 50);
      EXPECT_LE(coins, 79);
    }
    EXPECT_EQ(Coins(0), "100");
    EXPECT_EQ(MarkedRows(), std::vector<int>{playerRow}) << "only the player's row is marked";
  }

  testing::SceneFixture fixture;
  LeaderBoardManager* board = nullptr;
};

TEST_F(LeaderBoardTest, AfterALossThePlayerIsThirdOrFourthBehindABotWith100) {
  std::set<int> rows;
  std::set<std::string> coins;
  // Each fill gives four drawn numbers, so 200 fills give 800 for 30 possible values. That is
  // about 27 apiece if the draw is even, enough for each value and both player rows to turn up.
  for (int board_ = 0; board_ < 200; ++board_) {
    board->InitGameOverLeaderBoard();
    const int row = PlayerRow();
    rows.insert(row);
    for (int r = 1; r < 5; ++r) coins.insert(Coins(r));
    ExpectBotsAround(row);
  }
  EXPECT_EQ(rows, (std::set<int>{2, 3}));
  EXPECT_EQ(coins.size(), 30u) << "every number from 50 to 79 comes up";
}

TEST_F(LeaderBoardTest, AfterAPassThePlayerIsOnTop) {
  for (int board_ = 0; board_ < 20; ++board_) {
    board->InitLevelPassedLeaderBoard();
    EXPECT_EQ(PlayerRow(), 0);
    ExpectBotsAround(0);
  }
  NamePlayer("Skywalker9");  // ten characters, shown whole
  board->InitLevelPassedLeaderBoard();
  // Read straight from row 0, because PlayerRow looks for "You" and would return -1 for a named
  // player. Bots' names are cut to 6, the player's is not.
  EXPECT_EQ(Name(0), "Skywalker9");
}

TEST_F(LeaderBoardTest, TheCoinNumbersAreRankedFromTheTopRowDown) {
  // A seeded fill draws the same numbers as ever, shown in order: 54 is never drawn above 66.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    // Odd seeds fill the board after a loss and even ones after a pass, twenty of each.
    if (seed % 2)
      board->InitGameOverLeaderBoard();
    else
      board->InitLevelPassedLeaderBoard();
    EXPECT_EQ(Coins(0), "100") << "seed " << seed;
    // Compared as numbers, since as text "100" would sort below "79". Equal neighbours are
    // allowed.
    for (int row = 1; row < 5; ++row)
      EXPECT_GE(std::stoi(Coins(row - 1)), std::stoi(Coins(row)))
          << "seed " << seed << ", rows " << row - 1 << " and " << row;
    const int player = PlayerRow();
    EXPECT_EQ(MarkedRows(), std::vector<int>{player}) << "seed " << seed;
    if (seed % 2) {
      EXPECT_TRUE(player == 2 || player == 3) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace swish
