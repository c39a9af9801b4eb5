#pragma once
// Delayed and repeating calls in game time, per component and by name.
//
// Several pending calls of one name coexist and each runs once; cancelling by name touches only
// that component's calls of that name; calls of a destroyed component are dropped. Calls that
// fall due in the same frame run in the order of their due times, then of scheduling.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace swish {

class Component;

class Scheduler {
 public:
  // The shortest period of a repeating call, in seconds.
  static constexpr double kMinimumPeriod = 1e-4;

  // Runs `call` at game time `now + delay`, and then every `period` seconds when period > 0.
  // A delay below 0 counts as 0; a delay or period that is not finite, or a period below
  // kMinimumPeriod, throws std::invalid_argument.
  void Schedule(Component& owner, std::string_view name, std::function<void()> call, double now,
                double delay, double period = 0.0);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view name) const;
  std::size_t PendingCount() const { return pending_; }

  // Runs every call due at or before game time `now` that was scheduled before this run began;
  // calls scheduled by these calls wait for the next run.
  void RunDue(double now);

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    double period;
    const Component* owner;
    std::weak_ptr<Component> alive;
    std::string name;
    std::function<void()> call;
    bool cancelled = false;
  };
  static bool Later(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b);
  void Push(std::unique_ptr<Entry> entry);

  std::vector<std::unique_ptr<Entry>> heap_;  // a min-heap on (due, order)
  std::uint64_t nextOrder_ = 0;
  std::size_t pending_ = 0;
};

}  // namespace swish
