#pragma once
// LeaderBoardManager: the made-up standings board shown after every level.
#include "platform/scene/Component.h"

namespace swish {

class LeaderBoardManager : public Component {
 public:
  // Fills the board for a lost level.
  void InitGameOverLeaderBoard();
  // Fills the board for a passed level, the player on top.
  void InitLevelPassedLeaderBoard();
};

}  // namespace swish
