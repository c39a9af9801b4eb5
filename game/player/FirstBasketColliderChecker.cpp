/*
 * Sorts what enters the volume by tag: a player's ball goes to the one player, an opponent's to
 * the thrower found from its number, anything else is ignored.
 */
#include "game/player/FirstBasketColliderChecker.h"

#include "game/opponents/EnemyController.h"
#include "game/player/PlayerController.h"

namespace swish {

void FirstBasketColliderChecker::OnTriggerEnter(GameObject& other) {
  if (other.CompareTag("ball")) {
    found.Player(scene()).FirstCollided();
  } else if (other.CompareTag("enemyball")) {
    if (EnemyController* thrower = found.ThrowerOf(scene(), other)) thrower->FirstCollided();
  }
}

}  // namespace swish
