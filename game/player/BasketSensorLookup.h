#pragma once
// What the three basket sensors look up when they start: the match controller on the object
// tagged "gamemanager" and the player's object tagged "player". A basket built before they exist
// finds them at its first ball instead. And the thrower an opponent's ball belongs to.
#include "platform/scene/Ref.h"

namespace swish {

class EnemyController;
class GameManager;
class GameObject;
class PlayerController;
class Scene;

struct BasketSensorLookup {
  Ref<GameObject> player;
  Ref<GameManager> gameManager;

  void Find(Scene& scene);
  PlayerController& Player(Scene& scene);
  GameManager& Manager(Scene& scene);
  // The opponent whose ball `ball` is, by the owner number it carries; null if none.
  EnemyController* ThrowerOf(Scene& scene, const GameObject& ball);
};

}  // namespace swish
