/*
 * Gives a basket's net the scene's balls once at start, then turns later calls into animator
 * states and active obstacles. The motion methods end in PlayMotion and the obstacle methods in
 * SwitchOn; both do nothing on an empty reference, so a basket lacking that part stays as it is.
 * The random variants only draw a number and hand over to the named methods.
 */
#include "game/opponents/BasketWrapperController.h"

#include <string>

#include "game/flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Cloth.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace swish {

namespace {
void SwitchOn(const Ref<GameObject>& obstacle) {
  if (GameObject* o = obstacle.get()) o->SetActive(true);
}
}  // namespace

void BasketWrapperController::Start() {
  GameObject* holder = scene().FindWithTag("gamemanager");
  GameManager* manager = holder ? holder->GetComponent<GameManager>() : nullptr;
  if (manager) gameManager = RefTo(*manager);
  Cloth* net = setup.basketNetCloth.get();
  if (!manager || !net) return;

  Cloth::SphereColliderPairs pairs{};  // every pair empty
  const auto& balls = manager->GetAllBalls();
  for (std::size_t i = 0; i < balls.size() && i < pairs.size(); ++i) pairs[i].first = balls[i];
  // The net holds 18 pairs; a scene with more balls leaves the rest out of it rather than
  // writing past the list.
  if (balls.size() > pairs.size())
    if (Log* log = scene().services().log)
      log->Error("basket net: " + std::to_string(balls.size()) + " balls, only the first " +
                 std::to_string(pairs.size()) + " collide with it");
  // Assigned whole from a list filled in Start, so balls that join the manager's list afterwards
  // are not picked up here.
  net->setup.sphereColliders = pairs;
}

void BasketWrapperController::PlayMotion(const char* state) {
  if (Animator* animator = setup.basketMovementAnimator.get()) animator->Play(state, 0, 0.0f);
}

void BasketWrapperController::MakeBasketAnimationUpDown() { PlayMotion("basketmovingupdown"); }

void BasketWrapperController::MakeBasketAnimationBackForward() {
  // The spelling is the state's own, as listed in Setup; correcting it only here would break the
  // match.
  PlayMotion("basketmoviinigbackforward");
}

void BasketWrapperController::MakeRandomBasketAnimation() {
  // The upper end is excluded: the draw is 0 or 1, an even chance for each motion.
  if (Random::Range(0, 2) == 1)
    MakeBasketAnimationUpDown();
  else
    MakeBasketAnimationBackForward();
}

void BasketWrapperController::TurnOnHumansObstacle() { SwitchOn(setup.obstacleHumans); }
void BasketWrapperController::TurnOnRotatingSingleObstacle() {
  SwitchOn(setup.obstacleRotatingSingle);
}
void BasketWrapperController::TurnOnRotatingDoubleObstacle() {
  SwitchOn(setup.obstacleRotatingDouble);
}
void BasketWrapperController::TurnOnObstacleRotatingBig() { SwitchOn(setup.obstacleRotatingBig); }

void BasketWrapperController::TurnOnRandomObstacle() {
  // Draws 0, 1 or 2, and the default takes the 2.
  switch (Random::Range(0, 3)) {
    case 0:
      TurnOnRotatingSingleObstacle();
      break;
    case 1:
      TurnOnRotatingDoubleObstacle();
      break;
    default:
      TurnOnObstacleRotatingBig();
      break;
  }
}

}  // namespace swish
