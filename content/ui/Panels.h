#pragma once
// The game's panels, one builder each, every one in its own file. Each builds its panel under
// the canvas (hidden unless the screen flow starts with it up), writes the widgets the screen
// flow fills into the match controller's setup, and binds its controls to the controller.
#include "platform/scene/Ref.h"

namespace swish {

class GameManager;
class InputField;
class Transform;

namespace ui {

class UiKit;

// The top bar: the level label and the coin count, up on the menu, in races and between levels.
void BuildCoinPanel(UiKit& kit, GameManager& manager);
// Title, name field, start, the two shops, the haptics switch. Returns the name field.
Ref<InputField> BuildMenuPanel(UiKit& kit, GameManager& manager);
// How to throw: hold to charge, release to throw; its control starts the level.
void BuildTutorialPanel(UiKit& kit, GameManager& manager);
// A race: the score and the combo bar with its multiplier.
void BuildGamePanel(UiKit& kit, GameManager& manager);
// Beside the race's score, the player's place among the five racers.
void BuildPlaceBadge(UiKit& kit, GameManager& manager, Transform& panel);
// A duel: your score against the boss's, the countdown and the boss-fight banner.
void BuildDuelPanel(UiKit& kit, GameManager& manager);
// The lost level: score, best, the share of the track cleared, revive and back to menu.
void BuildGameOverPanel(UiKit& kit, GameManager& manager);
// The passed level: score, best, the sub-level cycle between two environment pictures, and the
// ball-skin offer or the continue control.
void BuildLevelPassedPanel(UiKit& kit, GameManager& manager);
// The environment just unlocked, and the way on to the menu.
void BuildNewEnvironmentPanel(UiKit& kit, GameManager& manager);
// A banner over every screen while the player's progress cannot be saved.
void BuildSaveNotice(UiKit& kit);
// The standings board beside the end-of-level panels, with its LeaderBoardManager.
void BuildLeaderBoardPanel(UiKit& kit, GameManager& manager);

}  // namespace ui
}  // namespace swish
