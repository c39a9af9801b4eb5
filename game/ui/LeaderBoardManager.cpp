#include "game/ui/LeaderBoardManager.h"

namespace swish {

// The standings board's work fills the rows with bot nicknames, coin numbers and the player.
void LeaderBoardManager::InitGameOverLeaderBoard() {}
void LeaderBoardManager::InitLevelPassedLeaderBoard() {}

}  // namespace swish
