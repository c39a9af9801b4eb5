/*
 * Runs a state machine over the controller's states and poses the object from the current state's
 * clip. SetBool only stores a value and Play only switches state; LateUpdate then advances the
 * time, follows at most one transition and applies the clip. Enter marks a state as fresh, which
 * makes the next LateUpdate show its entry pose without advancing.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/Scene.h"

namespace swish {
namespace {
// CurrentStateName returns a reference, so the empty name must outlive the call.
const std::string kNoState;
}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
  if (auto it = parameters_.find(name); it != parameters_.end())
    it->second = value;
  else
    parameters_.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
  if (auto it = parameters_.find(name); it != parameters_.end()) return it->second;
  return setup.controller && setup.controller->DefaultValue(name);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer != 0) return;
  const AnimatorState* found = setup.controller ? setup.controller->FindState(state) : nullptr;
  if (!found) return;
  // Without this, LateUpdate would take the controller for a new one and replace the state with
  // its default.
  bound_ = setup.controller;
  const float length = found->clip ? found->clip->Length() : 0.0f;
  Enter(*found, double{normalizedTime} * length);
}

const std::string& Animator::CurrentStateName(int layer) const {
  return layer == 0 && current_ ? current_->name : kNoState;
}

float Animator::ClipLength() const {
  return current_ && current_->clip ? current_->clip->Length() : 0.0f;
}

float Animator::NormalizedTime() const {
  const float length = ClipLength();
  // A state without a clip (or of zero length) is over as soon as it starts.
  return length > 0.0f ? static_cast<float>(stateTime_ / length) : 1.0f;
}

bool Animator::IsPlaying(std::string_view state, int layer) const {
  if (layer != 0 || !current_ || current_->name != state) return false;
  return (current_->clip && current_->clip->Loops()) || NormalizedTime() < 1.0f;
}

void Animator::Enter(const AnimatorState& state, double seconds) {
  current_ = &state;
  stateTime_ = seconds;
  enteredThisFrame_ = true;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions)
    if (GetBool(c.parameter) != c.value) return false;
  return true;
}

const AnimatorTransition* Animator::TransitionDue() const {
  for (const AnimatorTransition& t : bound_->Transitions()) {
    if (t.from ? *t.from != current_->name : t.to == current_->name) continue;
    // Normalized time keeps growing in a looping clip, so an exit time of 1 is met from the end of
    // the first pass onwards.
    if (t.exitTime && NormalizedTime() < *t.exitTime) continue;
    if (ConditionsHold(t)) return &t;
  }
  return nullptr;
}

void Animator::LateUpdate() {
  if (!setup.controller) return;
  const AnimatorController& controller = *setup.controller;
  // A new controller (or none played yet) starts from its default state.
  if (setup.controller != bound_ || !current_) {
    // This may release the old controller and its states, so `current_` is replaced before
    // anything reads it.
    bound_ = setup.controller;
    current_ = controller.DefaultState();
    if (!current_) return;
    Enter(*current_, 0.0f);
  }

  const float dt = scene().time().DeltaTime();
  // A state just entered skips this block, so Play shows its pose even while time is frozen.
  if (!enteredThisFrame_) {
    if (dt <= 0.0f) return;  // frozen: the pose stays as it is
    stateTime_ += dt * current_->speed;
    // FindState cannot give null here: adding a transition requires its target state to exist, and
    // states are never removed.
    if (const AnimatorTransition* t = TransitionDue()) Enter(*controller.FindState(t->to), 0.0f);
  }
  enteredThisFrame_ = false;
  if (current_->clip) current_->clip->Apply(transform(), stateTime_);
}

}  // namespace swish
