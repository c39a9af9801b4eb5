#pragma once
// DelayedCall: one delayed or repeating call of a component, in game time.
//
// A component holds a handle per call as a member, made from the component, the call's name
// and what the call does:
//   DelayedCall invokeThrow{*this, "InvokeThrow", [this] { InvokeThrow(); }};
//   invokeThrow.After(0.5f);          // once, half a second of game time from now
//   invokeThrow.Repeat(1.0f, 0.25f);  // after a second, then every quarter of a second
// The name is the call's cancel key within its component and names it in messages; a component
// gives each of its handles a name of its own. Several pending runs of one handle coexist and
// each runs once; Cancel drops them all.
//
// The calls live and die with the component: once its OnDestroy has run nothing more is
// scheduled, and everything it has pending is cancelled before it is freed, so no call ever runs
// on a freed component (see Scheduler for the order in which due calls run).
#include <functional>
#include <string>

namespace swish {

class Component;

class DelayedCall {
 public:
  // Throws std::logic_error when `owner` already has a handle of that name.
  DelayedCall(Component& owner, std::string name, std::function<void()> call);
  DelayedCall(const DelayedCall&) = delete;
  DelayedCall& operator=(const DelayedCall&) = delete;

  // Runs the call once, `seconds` of game time from now (below 0 counts as 0). A time that is
  // not finite throws std::invalid_argument.
  void After(float seconds);
  // Runs the call `firstSeconds` from now and then every `everySeconds` until cancelled. A
  // period that is not above Scheduler::kMinimumPeriod, or a time that is not finite, throws
  // std::invalid_argument.
  void Repeat(float firstSeconds, float everySeconds);
  // Drops every pending run of this call.
  void Cancel();
  bool Pending() const;
  const std::string& name() const { return name_; }

 private:
  Component& owner_;
  std::string name_;
  std::function<void()> call_;
};

}  // namespace swish
