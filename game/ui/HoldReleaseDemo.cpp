#include "game/ui/HoldReleaseDemo.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
float SmoothStep(float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  return f * f * (3.0f - 2.0f * f);
}
}  // namespace

float HoldReleaseDemo::Cycle() const {
  return setup.pressSeconds + setup.holdSeconds + setup.flySeconds + setup.restSeconds;
}

HoldReleaseDemo::Step HoldReleaseDemo::CurrentStep() const {
  float t = time_;
  if ((t -= setup.pressSeconds) < 0.0f) return Step::Press;
  if ((t -= setup.holdSeconds) < 0.0f) return Step::Hold;
  if ((t -= setup.flySeconds) < 0.0f) return Step::Fly;
  return Step::Rest;
}

void HoldReleaseDemo::OnEnable() {
  time_ = 0.0f;
  Apply();
}

void HoldReleaseDemo::Update() {
  // Real time, not game time: the card is read at the menu whatever the game's clock does.
  time_ = std::fmod(time_ + scene().time().UnscaledDeltaTime(), Cycle());
  Apply();
}

void HoldReleaseDemo::Apply() {
  const float holdStart = setup.pressSeconds;
  const float flyStart = holdStart + setup.holdSeconds;
  const Step step = CurrentStep();
  // The hand: down over the press, held down, back up as the ball leaves.
  float down = 0.0f;
  if (step == Step::Press) down = SmoothStep(time_ / setup.pressSeconds);
  if (step == Step::Hold) down = 1.0f;
  if (step == Step::Fly) down = 1.0f - SmoothStep((time_ - flyStart) / (setup.flySeconds * 0.4f));
  if (GameObject* hand = setup.hand.get())
    hand->transform().SetLocalPosition(Vec3(0.0f, setup.pressDepth * down, 0.0f));

  // The ring: filling while held, full as the ball leaves, empty again for the next go.
  float fill = 0.0f;
  if (step == Step::Hold) fill = (time_ - holdStart) / setup.holdSeconds;
  if (step == Step::Fly) fill = 1.0f;
  if (Image* ring = setup.ring.get()) ring->SetFillAmount(fill);

  // The ball: on an arc from the ring's centre while it flies, hidden otherwise.
  if (GameObject* ball = setup.ball.get()) {
    ball->SetActive(step == Step::Fly);
    const float f = step == Step::Fly ? (time_ - flyStart) / setup.flySeconds : 0.0f;
    const Vec2 flight = setup.ballFlight;
    // Up fast, then slowing: the rise of a throw.
    ball->transform().SetLocalPosition(Vec3(flight.x * f, flight.y * (2.0f * f - f * f), 0.0f));
    ball->transform().SetLocalScale(Vec3(1.0f - 0.5f * f));
  }

  if (Text* hold = setup.holdCaption.get())
    hold->setup.color =
        step == Step::Press || step == Step::Hold ? setup.captionLit : setup.captionDim;
  if (Text* release = setup.releaseCaption.get())
    release->setup.color = step == Step::Fly ? setup.captionLit : setup.captionDim;
}

}  // namespace swish
