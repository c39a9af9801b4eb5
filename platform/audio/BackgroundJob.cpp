/*
 * Runs one callable on its own thread, or inline where there are no threads, and publishes its end
 * through done_.
 */
#include "platform/audio/BackgroundJob.h"

namespace swish {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

BackgroundJob::~BackgroundJob() {
  stop_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
}

void BackgroundJob::Start(std::function<void()> work) {
  if (started_) return;
  started_ = true;
  auto run = [this, work = std::move(work)] {
    work();
    // Pairs with the acquire in Done(): a caller that reads true also sees the work's writes.
    done_.store(true, std::memory_order_release);
  };
  if (kThreads)
    thread_ = std::thread(std::move(run));
  else
    run();
}

}  // namespace swish
