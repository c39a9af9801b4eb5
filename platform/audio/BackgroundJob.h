#pragma once
// BackgroundJob: one piece of slow set-up (making sounds, reading a soundfont, opening a sound
// device) run on a thread of its own, so the frame thread never waits for it. Where the
// platform has no threads the work runs at once, on the caller's thread.
#include <atomic>
#include <functional>
#include <thread>

namespace swish {

class BackgroundJob {
 public:
  BackgroundJob() = default;
  // Waits for the work to end; a long job should look at StopRequested() between its steps.
  ~BackgroundJob();
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Starts `work`; a job runs once, and later calls do nothing.
  void Start(std::function<void()> work);
  bool Started() const { return started_; }
  // True once the work has ended; what it wrote is then visible to the caller.
  bool Done() const { return done_.load(std::memory_order_acquire); }
  bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

 private:
  std::thread thread_;
  std::atomic<bool> done_{false};
  std::atomic<bool> stop_{false};
  bool started_ = false;
};

}  // namespace swish
