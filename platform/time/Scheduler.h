#pragma once
// Delayed and repeating calls in game time, per owner and by name.
//
// An owner is a number that stands for whoever scheduled the calls (a component's id). Several
// pending calls of one name coexist and each runs once; cancelling by name touches only that
// owner's calls of that name; an owner that goes away cancels all its calls (CancelAll) before
// anything its calls use is freed. Calls that fall due in the same frame run in the order of
// their due times, then of scheduling.
//
// Cancelling and asking what is pending cost as much as the owner's own pending calls, and
// cancelled calls never make up more than half of the queue, so a call that is cancelled and
// scheduled again every frame leaves the queue at its size.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace swish {

class Scheduler {
 public:
  using OwnerId = std::uint64_t;

  // The shortest period of a repeating call, in seconds.
  static constexpr double kMinimumPeriod = 1e-4;

  // Runs `call` at game time `now + delay`, and then every `period` seconds when period > 0.
  // A delay below 0 counts as 0; a delay or period that is not finite, or a period below
  // kMinimumPeriod, throws std::invalid_argument.
  void Schedule(OwnerId owner, std::string_view name, std::function<void()> call, double now,
                double delay, double period = 0.0);
  void Cancel(OwnerId owner, std::string_view name);
  void CancelAll(OwnerId owner);
  bool IsPending(OwnerId owner, std::string_view name) const;
  std::size_t PendingCount() const { return pending_; }
  // Entries in the queue, cancelled ones that still wait to be dropped included.
  std::size_t QueueSize() const { return heap_.size(); }

  // Runs every call due at or before game time `now` that was scheduled before this run began;
  // calls scheduled by these calls wait for the next run.
  void RunDue(double now);

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    double period;
    OwnerId owner;
    std::string name;
    std::function<void()> call;
    bool cancelled = false;
  };
  static bool Later(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b);
  void Push(std::unique_ptr<Entry> entry);
  // Takes a cancelled entry out of the owner's list of pending calls.
  void MarkCancelled(Entry& entry);
  void Forget(const Entry& entry);
  // Drops the cancelled entries once they outnumber the pending ones.
  void DropCancelledIfMany();

  std::vector<std::unique_ptr<Entry>> heap_;                  // a min-heap on (due, order)
  std::unordered_map<OwnerId, std::vector<Entry*>> byOwner_;  // pending entries only
  std::uint64_t nextOrder_ = 0;
  std::size_t pending_ = 0;
  bool running_ = false;  // inside RunDue: a running entry must not be freed
};

}  // namespace swish
