#include "platform/scene/DelayedCall.h"

#include <stdexcept>

#include "platform/scene/Component.h"

namespace swish {

DelayedCall::DelayedCall(Component& owner, std::string name, std::function<void()> call)
    : owner_(owner), name_(std::move(name)), call_(std::move(call)) {
  owner_.AddCallName(name_);
}

void DelayedCall::After(float seconds) {
  // The scheduler holds a pointer to this handle, a member of the component, whose calls are
  // all cancelled before it is freed.
  owner_.ScheduleCall(
      name_, [this] { call_(); }, seconds, 0.0f);
}

void DelayedCall::Repeat(float firstSeconds, float everySeconds) {
  if (!(everySeconds > 0.0f))
    throw std::invalid_argument("repeating call \"" + name_ + "\" needs a period above 0");
  owner_.ScheduleCall(
      name_, [this] { call_(); }, firstSeconds, everySeconds);
}

void DelayedCall::Cancel() { owner_.CancelCalls(name_); }

bool DelayedCall::Pending() const { return owner_.HasPendingCalls(name_); }

}  // namespace swish
