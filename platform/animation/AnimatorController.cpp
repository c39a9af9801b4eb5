/*
 * Builds the state graph that an animator reads and answers lookups by name. State names are
 * checked as they are used, so states must be added before the default or the transitions that
 * name them, and a stored transition always leads to an existing state.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace swish {

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  if (FindState(name)) throw std::invalid_argument("animator state \"" + name + "\" added twice");
  // A negative speed becomes 0, which holds the state at its entry time.
  states_.push_back({std::move(name), std::move(clip), std::max(speed, 0.0f)});
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
  RequireState(name);
  // Kept as an index because adding a state may move the vector's storage. The check above ensures
  // that FindState is not null in this subtraction.
  defaultState_ = static_cast<std::size_t>(FindState(name) - states_.data());
  return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      std::optional<float> exitTime) {
  RequireState(from);
  RequireState(to);
  transitions_.push_back({std::move(from), std::move(to), std::move(conditions), exitTime});
  return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(
    std::string to, std::vector<AnimatorCondition> conditions) {
  RequireState(to);
  // Kept ahead of the transitions from a named state: they are tried first.
  const auto firstFromState = std::find_if(transitions_.begin(), transitions_.end(),
                                           [](const auto& t) { return t.from.has_value(); });
  // Adding any-state A, named B, then any-state C gives the order A, C, B. Without an exit time,
  // such a transition can fire as soon as its conditions hold.
  transitions_.insert(firstFromState,
                      {std::nullopt, std::move(to), std::move(conditions), std::nullopt});
  return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, bool defaultValue) {
  const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                               [&](const auto& p) { return p.first == name; });
  // Declaring a parameter again changes its default, which animators see until they set a value of
  // their own.
  if (it != parameters_.end())
    it->second = defaultValue;
  else
    parameters_.emplace_back(std::move(name), defaultValue);
  return *this;
}

// The pointer leads into the state vector, so a later AddState may invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  const auto it = std::find_if(states_.begin(), states_.end(),
                               [&](const AnimatorState& s) { return s.name == name; });
  return it == states_.end() ? nullptr : &*it;
}

const AnimatorState* AnimatorController::DefaultState() const {
  return states_.empty() ? nullptr : &states_[defaultState_];
}

bool AnimatorController::DefaultValue(std::string_view parameter) const {
  for (const auto& [name, value] : parameters_)
    if (name == parameter) return value;
  return false;
}

void AnimatorController::RequireState(std::string_view name) const {
  if (!FindState(name))
    throw std::invalid_argument("animator has no state \"" + std::string(name) + "\"");
}

}  // namespace swish
