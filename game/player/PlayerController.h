#pragma once
// PlayerController: the player's thrower on the scene object tagged "player". Here, the
// operations the match controller calls on the player's figure; the throw, the arc preview,
// the ball pool and the figure's dressing are added by their own work.
#include <string>

#include "platform/scene/Component.h"

namespace swish {

class PlayerController : public Component {
 public:
  // The outfit in use, by outfit id: written by the outfit shop, read when the figures dress.
  static int currentSkinId;

  // Dresses the figure and its balls in the chosen outfit; names an unnamed figure "You".
  void InitPlayer();
  // Puts the figure back at the start of the track.
  void ResetPlayer();
  // Lays the level's coin row along the arc to the first basket.
  void InitCoins();
  // The text of the name label over the figure.
  std::string GetPlayerName() const;
  // Names the figure "You" when the name field is empty.
  void CheckIfPlayerNameIsEmpty();
  // The name label reads unmirrored during the match, and mirrored again once a level is won.
  void RotatePlayerName();
  void RotatePlayerNameBack();
  // Shows the leader crown when `isFirst`, hides it otherwise.
  void ShowHidePlayerCrown(bool isFirst);
  // The win and loss sequences of the figure and the camera.
  void PlayerFinishAnimation();
  void PlayerGamOverAnimation();
};

}  // namespace swish
