/*
 * Builds the standings card with its five rows and attaches the LeaderBoardManager that works with
 * them. The rows are created empty, apart from their rank numbers; the board receives references
 * to each row's name, coin count and highlight. Board and screen are then handed to the manager's
 * setup.
 */
#include <string>

#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "game/ui/LeaderBoardManager.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

namespace {
constexpr int kRows = 5;
// The distance from one row's top to the next. Rows start at 100, so the fifth starts at 484 and,
// being 86 tall, ends at 570, inside the card's 620.
constexpr float kRowHeight = 96.0f;
}  // namespace

void BuildLeaderBoardPanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("LeaderBoardCanvas");
  // Between the end-of-level card and its controls.
  Panel& card =
      kit.Card("Board", &panel.transform(),
               RectTransform::At({0.5f, 0.0f}, {0.0f, 850.0f}, {940.0f, 620.0f}), kCard, 48.0f);
  Transform* c = &card.transform();
  kit.Label("Title", c, RectTransform::At({0.5f, 0.0f}, {0, 20}, {860, 70}), "STANDINGS", 56.0f,
            kInk);
  auto& board = panel.AddComponent<LeaderBoardManager>();
  // Read while building, so the player controller must already be in the manager's setup when this
  // runs.
  board.setup.playerController = manager.setup.playerController;
  // Each pass adds one entry to playerRowMarks, nameTexts and coinTexts, so the same index in all
  // three means the same row, index 0 being rank 1.
  for (int row = 0; row < kRows; ++row) {
    const float y = 100.0f + kRowHeight * static_cast<float>(row);
    Panel& line = kit.Card("Row" + std::to_string(row + 1), c,
                           RectTransform::At({0.5f, 0.0f}, {0, y}, {880, kRowHeight - 10}),
                           row % 2 ? Color32{236, 240, 248, 255} : Color32{246, 248, 252, 255}, 24);
    Transform* l = &line.transform();
    // The player's row glows gold under its texts; the board shows it on that row only.
    Panel& mark = kit.Card("PlayerMark", l, RectTransform::Stretch(), {255, 214, 110, 255}, 24);
    // Hidden from the start, so no row is marked until the board picks one.
    mark.gameObject().SetActive(false);
    board.setup.playerRowMarks.push_back(RefTo(mark.gameObject()));
    kit.Card("Rank", l, RectTransform::At({0.0f, 0.5f}, {16, 0}, {66, 66}),
             row == 0 ? kGold : Color32{190, 200, 220, 255}, 33);
    kit.Label("RankNumber", l, RectTransform::At({0.0f, 0.5f}, {16, 0}, {66, 66}),
              std::to_string(row + 1), 44.0f, row == 0 ? kInk : kWhite);
    board.setup.nameTexts.push_back(
        RefTo(kit.Label("Name", l, RectTransform::At({0.0f, 0.5f}, {110, 0}, {480, 80}), "", 52.0f,
                        kInk, HorizontalAlign::Left)));
    board.setup.coinTexts.push_back(
        RefTo(kit.Label("Coins", l, RectTransform::At({1.0f, 0.5f}, {-90, 0}, {180, 80}), "", 52.0f,
                        kInk, HorizontalAlign::Right)));
    kit.Picture("CoinIcon", l, RectTransform::At({1.0f, 0.5f}, {-20, 0}, {56, 56}), CoinSprite());
  }
  manager.setup.leaderBoardManager = RefTo(board);
  manager.setup.leaderBoardCanvas = RefTo(panel);
}

}  // namespace swish::ui
