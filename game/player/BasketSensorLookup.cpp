/*
 * Keeps a basket sensor's references to the match controller and the player, and traces an
 * opponent's ball to its thrower. Find looks both up by tag and leaves a reference as it was when
 * nothing is found. Player and Manager call it again while theirs is empty and then dereference,
 * so both objects must exist by the first ball.
 */
#include "game/player/BasketSensorLookup.h"

#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/player/BallPoolingController.h"
#include "game/player/PlayerController.h"
#include "platform/scene/Scene.h"

namespace swish {

void BasketSensorLookup::Find(Scene& scene) {
  if (GameObject* manager = scene.FindWithTag("gamemanager"))
    if (auto* component = manager->GetComponent<GameManager>()) gameManager = RefTo(*component);
  if (GameObject* thrower = scene.FindWithTag("player")) player = RefTo(*thrower);
}

PlayerController& BasketSensorLookup::Player(Scene& scene) {
  if (!player) Find(scene);
  return *player->GetComponent<PlayerController>();
}

GameManager& BasketSensorLookup::Manager(Scene& scene) {
  if (!gameManager) Find(scene);
  return *gameManager;
}

EnemyController* BasketSensorLookup::ThrowerOf(Scene& scene, const GameObject& ball) {
  const auto* pool = ball.GetComponent<BallPoolingController>();
  // An object that is no pooled ball has no owner number; callers must test for null.
  if (!pool) return nullptr;
  GameObject* enemy = Manager(scene).GetEnemyById(pool->GetBallId());
  return enemy ? enemy->GetComponent<EnemyController>() : nullptr;
}

}  // namespace swish
