#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/scene/Component.h"

namespace swish {

bool Scheduler::Later(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
  return a->due != b->due ? a->due > b->due : a->order > b->order;
}

void Scheduler::Push(std::unique_ptr<Entry> entry) {
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), Later);
  ++pending_;
}

void Scheduler::Schedule(Component& owner, std::string_view name, std::function<void()> call,
                         double now, double delay, double period) {
  // A NaN would break the heap's order and freeze every call behind it; fail where it starts.
  if (!std::isfinite(now + delay) || !std::isfinite(period))
    throw std::invalid_argument("delayed call \"" + std::string(name) +
                                "\": delay and period must be finite");
  if (period != 0.0 && period < kMinimumPeriod)
    throw std::invalid_argument("repeating call \"" + std::string(name) + "\": period too short");
  auto entry =
      std::make_unique<Entry>(Entry{now + std::max(delay, 0.0), nextOrder_++, period, &owner,
                                    owner.weak_from_this(), std::string(name), std::move(call)});
  Push(std::move(entry));
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (auto& e : heap_)
    if (!e->cancelled && e->owner == &owner && e->name == name) {
      e->cancelled = true;
      --pending_;
    }
}

void Scheduler::CancelAll(const Component& owner) {
  for (auto& e : heap_)
    if (!e->cancelled && e->owner == &owner) {
      e->cancelled = true;
      --pending_;
    }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(heap_.begin(), heap_.end(), [&](const auto& e) {
    return !e->cancelled && e->owner == &owner && e->name == name;
  });
}

void Scheduler::RunDue(double now) {
  // Calls scheduled while these run wait for the next frame, even with no delay, so a call that
  // schedules itself again cannot hold the frame forever.
  const std::uint64_t scheduledBefore = nextOrder_;
  while (!heap_.empty() && heap_.front()->due <= now && heap_.front()->order < scheduledBefore) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    std::unique_ptr<Entry> entry = std::move(heap_.back());
    heap_.pop_back();
    if (entry->cancelled) continue;
    --pending_;
    // A component that is gone takes its calls with it.
    if (entry->alive.expired()) continue;
    if (entry->period > 0.0) {
      // The repeat keeps its place in line, so a long frame catches up on the periods it spanned.
      auto next = std::make_unique<Entry>(*entry);
      next->due += entry->period;
      Push(std::move(next));
    }
    entry->call();
  }
}

}  // namespace swish
