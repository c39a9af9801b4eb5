#pragma once
// Animator: plays an AnimatorController's states on the object it sits on and its descendants.
//
// The game drives it with bool parameters (SetBool) that the controller's transitions follow,
// and with Play, which jumps to a state. It runs on game time: at a time scale of 0 it stands
// still, neither advancing nor following its transitions, until time runs again. A disabled
// animator (SetEnabled(false)) does not evaluate at all; its parameters can still be set.
//
// It evaluates in LateUpdate, after every Update and the frame's delayed calls have had their
// say, so the pose drawn matches the parameters of this frame. A state entered in a frame
// (by Play, a transition, or as the default at the first frame) shows the pose at its entry
// time in that frame and advances from the next.
//
// Layers: the controller has only the base layer 0. Play and CurrentStateName take a layer for
// the game's sake; any other layer is ignored.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"

namespace swish {

class Animator : public Component {
 public:
  struct Setup {
    std::shared_ptr<const AnimatorController> controller;
  };
  Setup setup;

  // Setting a parameter the controller does not declare creates it.
  void SetBool(std::string_view name, bool value);
  // The value set last, else the controller's default, else false.
  bool GetBool(std::string_view name) const;

  // Restarts `state` at `normalizedTime` (0: its start, 1: its end), even when it is already
  // playing. A state the controller does not have leaves the animator as it was: content may
  // share one call among objects whose controllers lack some states.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

  // The state playing, "" before the first frame or without a controller.
  const std::string& CurrentStateName(int layer = 0) const;
  // Seconds into the current state and the same as a fraction of its clip (it keeps growing
  // past 1 for a looping clip).
  float StateTime() const { return static_cast<float>(stateTime_); }
  float NormalizedTime() const;
  // `state` is current and still moving: its clip loops or has not reached its end.
  bool IsPlaying(std::string_view state, int layer = 0) const;

  void LateUpdate() override;

 private:
  void Enter(const AnimatorState& state, double seconds);
  bool ConditionsHold(const AnimatorTransition& transition) const;
  const AnimatorTransition* TransitionDue() const;
  float ClipLength() const;

  std::map<std::string, bool, std::less<>> parameters_;
  const AnimatorState* current_ = nullptr;
  // The controller `current_` belongs to, held so that its states outlive a change of setup.
  std::shared_ptr<const AnimatorController> bound_;
  // Double, so that a state looping for weeks still advances by each 1/60 s frame (a float
  // stops at 2^19 s, 6 days, where its spacing exceeds twice the frame time).
  double stateTime_ = 0.0;
  bool enteredThisFrame_ = false;
};

}  // namespace swish
