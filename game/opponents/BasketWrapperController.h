#pragma once
// BasketWrapperController: on the basket of every track segment (SegmentLayout::kBasket). It
// gives the basket's net the balls to collide with, moves the basket with one of its two motion
// clips, and switches on the obstacles the segment template carries (switched off there): a group
// of human figures and three rotating obstacles. The level build decides which basket of which
// level gets what; this only carries it out.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace swish {

class Animator;
class Cloth;
class GameManager;
class GameObject;

class BasketWrapperController : public Component {
 public:
  struct Setup {
    Ref<Cloth> basketNetCloth;
    // Has the states "basketmovingupdown" and "basketmoviinigbackforward".
    Ref<Animator> basketMovementAnimator;
    Ref<GameObject> obstacleHumans;
    Ref<GameObject> obstacleRotatingSingle;
    Ref<GameObject> obstacleRotatingDouble;
    Ref<GameObject> obstacleRotatingBig;
  };
  Setup setup;

  // Finds the match controller and gives the net every ball of its ball list, at most 18.
  void Start() override;

  // A later motion replaces the one playing.
  void MakeBasketAnimationUpDown();
  void MakeBasketAnimationBackForward();
  void MakeRandomBasketAnimation();

  // Switching an obstacle on is idempotent; several can be on at once, none goes off again.
  void TurnOnHumansObstacle();
  void TurnOnRotatingSingleObstacle();
  void TurnOnRotatingDoubleObstacle();
  void TurnOnObstacleRotatingBig();
  // One of the three rotating obstacles, at random; never the human figures.
  void TurnOnRandomObstacle();

 private:
  void PlayMotion(const char* state);

  Ref<GameManager> gameManager;
};

}  // namespace swish
