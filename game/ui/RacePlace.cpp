/*
 * Each frame takes the basket counts of the player and rivals, stamps each rise with a running
 * number, and derives the player's place from counts and stamps. The label is touched only when
 * the place changes.
 */
#include "game/ui/RacePlace.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/player/PlayerController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace swish {

std::string RacePlace::PlaceText(int place) {
  static constexpr const char* kSuffixes[] = {"st", "nd", "rd", "th", "th"};
  // The clamp guards only the suffix index, not the printed number.
  return std::to_string(place) + kSuffixes[std::clamp(place, 1, 5) - 1];
}

void RacePlace::See(Racer& racer, int baskets) {
  // A lower count is a new level: the racer starts again from nothing.
  if (baskets != racer.baskets) racer.reachedAt = baskets > racer.baskets ? ++rises_ : 0;
  racer.baskets = baskets;
}

void RacePlace::LateUpdate() {
  const GameManager* manager = setup.gameManager.get();
  if (!manager) return;
  // The player is seen before the rivals, so a tie reached in the same frame goes to the player.
  if (const PlayerController* player = manager->setup.playerController.get())
    See(player_, player->SuccessfullThrowCount());
  const auto& enemies = manager->setup.enemies;
  for (std::size_t i = 0; i < rivals_.size() && i < enemies.size(); ++i)
    if (const GameObject* enemy = enemies[i].get())
      if (const auto* rival = enemy->GetComponent<EnemyController>())
        See(rivals_[i], rival->GetSuccessfullThrowCount());

  // One plus the rivals ahead: player on 3, rivals on 4, 3 (reached earlier), 2 and 0 gives 3.
  place_ = 1;
  for (const Racer& rival : rivals_)
    if (rival.baskets > player_.baskets || (rival.baskets == player_.baskets && rival.baskets > 0 &&
                                            rival.reachedAt < player_.reachedAt))
      ++place_;
  if (place_ == shown_) return;
  shown_ = place_;
  if (Text* label = setup.label.get()) {
    label->SetText(PlaceText(place_));
    label->setup.color = place_ == 1 ? setup.leadingColor : setup.otherColor;
  }
}

}  // namespace swish
