/*
 * Builds the screen shown when a level is lost: a card with the score, best score and percentage
 * cleared, and two buttons under it that call back into the manager. References to the texts, the
 * revive button and the screen go into the manager's setup.
 */
#include "content/ui/Panels.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace swish::ui {

void BuildGameOverPanel(UiKit& kit, GameManager& manager) {
  GameObject& panel = kit.Screen("GameOverCanvas");
  Transform* in = &panel.transform();
  GameManager::Setup& s = manager.setup;
  Text& title = kit.EndOfLevelCard(*in, "LEVEL FAILED", kRed);
  s.gameOverTitle = RefTo(title);
  // EndOfLevelCard returns the title, so the card itself is reached as the title's parent.
  Transform* c = title.transform().Parent();
  s.gameOverScore = RefTo(kit.Label(
      "Score", c, RectTransform::At({0.5f, 0.0f}, {0, 160}, {860, 170}), "0", 150.0f, kInk));
  s.gameOverBestScore = RefTo(kit.Label(
      "Best", c, RectTransform::At({0.5f, 0.0f}, {0, 350}, {860, 80}), "Best 0", 60.0f, kSoftInk));
  s.gameOverPercentage =
      RefTo(kit.Label("Percentage", c, RectTransform::At({0.5f, 0.0f}, {0, 460}, {860, 90}),
                      "0% Cleared ", 64.0f, kTealDark));

  // Both buttons capture this reference by value, since the local is gone by the time they are
  // pressed.
  Ref<GameManager> target = RefTo(manager);
  Button& revive = kit.PushButton(
      "ReviveButton", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1530.0f}, {640.0f, 160.0f}),
      "REVIVE", kTeal, kTealDark, [target] { target->Revive(); }, 80.0f);
  // Stored apart from the screen, so that reviving can be offered or withheld on its own.
  s.gameOverReviveObject = RefTo(revive.gameObject());
  kit.PushButton(
      "GameOverMenuButton", in, RectTransform::At({0.5f, 0.0f}, {0.0f, 1720.0f}, {640.0f, 160.0f}),
      "MENU", kOrange, kOrangeDark, [target] { target->GameOverGoToMenu(); }, 80.0f);
  s.gameOverCanvas = RefTo(panel);
}

}  // namespace swish::ui
