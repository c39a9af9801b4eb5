// PlayerController: the data, the frame's input, the release and the launch.
#include "game/audio/CuePlayer.h"
#include "game/flow/GameManager.h"
#include "game/player/BallPoolingController.h"
#include "game/player/MissHint.h"
#include "game/player/PlayerController.h"
#include "game/player/TrajectoryRenderer.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/InputField.h"

namespace swish {

namespace {
constexpr float kChargePerSecond = 6.0f;  // touchTime gained per second of hold
constexpr float kLaunchDelay = 0.5f;      // seconds from the release to the ball leaving
constexpr float kAnimatorResetDelay = 0.6f;
constexpr int kPoolSize = 3;  // fixed, whatever the length of the balls list
}  // namespace

bool PlayerController::isFirstCollided = false;
bool PlayerController::isSecondCollided = false;
bool PlayerController::isCircleCollided = false;
bool PlayerController::isPerfect = false;
int PlayerController::currentSkinId = 0;

void PlayerController::ResetStatics() {
  isFirstCollided = isSecondCollided = isCircleCollided = isPerfect = false;
  currentSkinId = 0;
}

void PlayerController::Update() {
  if (!GameManager::gameStarted) {
    // Until the match starts the label over the figure reads whatever the menu's field holds.
    if (setup.nameInput && setup.playerName) setup.playerName->setup.text = setup.nameInput->text();
    return;
  }
  const Input& input = Input::Of(scene());
  if (input.PointerPressed()) PlayCue(*this, Cue::Charge);
  if (input.PointerHeld()) {
    // The charge of the frames before this one: a single held frame throws nothing.
    speed = Vec3(0.0f, touchTime * 2.0f * setup.Power, touchTime * 1.5f * setup.Power);
    setup.humanAnimator->SetBool("ispreparingtothrow", true);
    touchTime += scene().time().DeltaTime() * kChargePerSecond;
    setup.Trajectory->ShowTrajectory(setup.ballThrowPosition->transform().Position(), speed);
  }
  if (input.PointerReleased() && glm::length(speed) > 0.0f) {
    throwingSpeed = speed;
    touchTime = 0.0f;
    speed = Vec3(0.0f);
    setup.humanAnimator->SetBool("isthrowing", true);
    setup.humanAnimator->SetBool("ispreparingtothrow", false);
    resetAnimator.After(kAnimatorResetDelay);
    invokeThrow.After(kLaunchDelay);
    setup.Trajectory->HideTrajectory();
  }
}

void PlayerController::ResetAnimator() {
  setup.humanAnimator->SetBool("isthrowing", false);
  setup.humanAnimator->SetBool("ispreparingtothrow", false);
  touchTime = 0.0f;
}

void PlayerController::InvokeThrow() {
  GameObject& ball = *setup.balls.at(static_cast<std::size_t>(ballID));
  Rigidbody& body = *ball.GetComponent<Rigidbody>();
  ballID = ballID + 1 >= kPoolSize ? 0 : ballID + 1;
  ball.GetComponent<BallPoolingController>()->ActivateBall(
      setup.ballThrowPosition->transform().Position());
  // The velocity of the latest release, whenever this launch was scheduled.
  body.SetVelocity(throwingSpeed);
  PlayCue(*this, Cue::Throw);
  if (MissHint* hint = setup.missHint.get()) hint->Watch(ball);
}

}  // namespace swish
