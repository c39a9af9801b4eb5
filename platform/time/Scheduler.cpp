#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace swish {

bool Scheduler::Later(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
  return a->due != b->due ? a->due > b->due : a->order > b->order;
}

void Scheduler::Push(std::unique_ptr<Entry> entry) {
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), Later);
}

void Scheduler::Schedule(OwnerId owner, std::string_view name, std::function<void()> call,
                         double now, double delay, double period) {
  // A NaN would break the heap's order and freeze every call behind it; fail where it starts.
  if (!std::isfinite(now + delay) || !std::isfinite(period))
    throw std::invalid_argument("delayed call \"" + std::string(name) +
                                "\": delay and period must be finite");
  if (period != 0.0 && period < kMinimumPeriod)
    throw std::invalid_argument("repeating call \"" + std::string(name) + "\": period too short");
  auto entry = std::make_unique<Entry>(Entry{now + std::max(delay, 0.0), nextOrder_++, period,
                                             owner, std::string(name), std::move(call)});
  byOwner_[owner].push_back(entry.get());
  Push(std::move(entry));
  ++pending_;
}

void Scheduler::MarkCancelled(Entry& entry) {
  entry.cancelled = true;
  --pending_;
}

void Scheduler::Forget(const Entry& entry) {
  auto it = byOwner_.find(entry.owner);
  if (it == byOwner_.end()) return;
  std::vector<Entry*>& list = it->second;
  std::erase(list, &entry);
  if (list.empty()) byOwner_.erase(it);
}

void Scheduler::Cancel(OwnerId owner, std::string_view name) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  std::vector<Entry*>& list = it->second;
  std::erase_if(list, [&](Entry* e) {
    if (e->name != name) return false;
    MarkCancelled(*e);
    return true;
  });
  if (list.empty()) byOwner_.erase(it);
  DropCancelledIfMany();
}

void Scheduler::CancelAll(OwnerId owner) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  for (Entry* e : it->second) MarkCancelled(*e);
  byOwner_.erase(it);
  DropCancelledIfMany();
}

bool Scheduler::IsPending(OwnerId owner, std::string_view name) const {
  auto it = byOwner_.find(owner);
  return it != byOwner_.end() && std::any_of(it->second.begin(), it->second.end(),
                                             [&](const Entry* e) { return e->name == name; });
}

void Scheduler::DropCancelledIfMany() {
  // Halfway is where rebuilding the heap costs no more than the cancels that led to it.
  if (running_ || heap_.size() - pending_ <= pending_) return;
  std::erase_if(heap_, [](const std::unique_ptr<Entry>& e) { return e->cancelled; });
  std::make_heap(heap_.begin(), heap_.end(), Later);
}

void Scheduler::RunDue(double now) {
  // Calls scheduled while these run wait for the next frame, even with no delay, so a call that
  // schedules itself again cannot hold the frame forever.
  const std::uint64_t scheduledBefore = nextOrder_;
  struct Running {
    Scheduler& scheduler;
    explicit Running(Scheduler& s) : scheduler(s) { scheduler.running_ = true; }
    ~Running() { scheduler.running_ = false; }
  };
  {
    const Running running(*this);
    while (!heap_.empty() && heap_.front()->due <= now && heap_.front()->order < scheduledBefore) {
      std::pop_heap(heap_.begin(), heap_.end(), Later);
      std::unique_ptr<Entry> entry = std::move(heap_.back());
      heap_.pop_back();
      if (entry->cancelled) continue;
      if (entry->period > 0.0) {
        // The repeat keeps its place in line, so a long frame catches up on the periods it
        // spanned. It is back in the queue before it runs, so that the call may cancel it.
        entry->due += entry->period;
        Entry& repeat = *entry;
        Push(std::move(entry));
        repeat.call();
        continue;
      }
      Forget(*entry);
      --pending_;
      entry->call();
    }
  }
  DropCancelledIfMany();
}

}  // namespace swish
