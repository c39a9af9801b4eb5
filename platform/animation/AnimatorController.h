#pragma once
// AnimatorController: the states an Animator can be in and when it moves between them. It is
// plain data, built once by content and shared (through a shared_ptr) by every animator that
// plays it, e.g. one controller for all the figures of a race.
//
//   auto figure = std::make_shared<AnimatorController>();
//   figure->AddState("standidle", idleClip)          // the first state added is the default
//          .AddState("throw", throwClip)
//          .AddTransition("standidle", "throw", {{"isthrowing", true}})
//          .AddTransition("throw", "standidle", {{"isthrowing", false}}, 1.0f);
//
// A transition fires when every condition holds and, if it has an exit time, once the state it
// leaves has played that far (in normalized time: 1 = once through the clip). Transitions are
// tried in the order they were added, transitions from any state first; at most one fires per
// frame, and a switch is immediate (no blending). A transition from any state never re-enters
// the state already playing, so a parameter that stays up does not restart it every frame.
//
// The controller has one layer, the base layer 0.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace swish {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: a state that poses nothing
  float speed = 1.0f;                         // clip seconds per second of game time, >= 0
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorTransition {
  std::optional<std::string> from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  std::optional<float> exitTime;              // normalized time of the state left
};

class AnimatorController {
 public:
  // Adds a state; the first one added is the default until SetDefaultState names another.
  // Throws std::invalid_argument for a name already taken.
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                               float speed = 1.0f);
  // Throws std::invalid_argument for a state that does not exist.
  AnimatorController& SetDefaultState(std::string_view name);
  // Throws std::invalid_argument when `from` or `to` names no state.
  AnimatorController& AddTransition(std::string from, std::string to,
                                    std::vector<AnimatorCondition> conditions,
                                    std::optional<float> exitTime = std::nullopt);
  AnimatorController& AddAnyStateTransition(std::string to,
                                            std::vector<AnimatorCondition> conditions);
  // Declares a bool parameter with its starting value (again: a new value); undeclared ones
  // start false.
  AnimatorController& AddParameter(std::string name, bool defaultValue);

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorState* DefaultState() const;
  // Transitions from any state first, then the others, each group in the order added.
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  bool DefaultValue(std::string_view parameter) const;

 private:
  void RequireState(std::string_view name) const;

  std::vector<AnimatorState> states_;
  std::size_t defaultState_ = 0;
  std::vector<AnimatorTransition> transitions_;
  std::vector<std::pair<std::string, bool>> parameters_;
};

}  // namespace swish
