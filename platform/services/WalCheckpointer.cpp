/*
 * Runs passive checkpoints on a background thread over a second SQLite connection. Callers change
 * counters and flags under one mutex and signal the thread; Run decides from that state, does the
 * disk work unlocked, then publishes the result to waiting Checkpoint calls.
 */
#include "platform/services/WalCheckpointer.h"

#include <algorithm>
#include <utility>

namespace swish {

namespace {
// How long the checkpointer's connection waits for a lock another connection holds.
constexpr int kBusyTimeoutMs = 1000;
}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::string& path,
                                                        const CheckpointPolicy& policy,
                                                        std::string& error) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the result is checked, because a failed open can still yield a handle that must
  // be closed.
  SqliteConnection db(raw);
  if (opened != SQLITE_OK) {
    error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // A connection learns that the file is in WAL mode on its first read; until then a checkpoint
  // through it does nothing.
  sqlite3_exec(db.get(), "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
  return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(std::move(db), policy));
}

// A policy of 0 or less becomes 1; with 0, Due would hold without any writes and Run would never
// rest.
WalCheckpointer::WalCheckpointer(SqliteConnection db, const CheckpointPolicy& policy)
    : db_(std::move(db)),
      writesPerCheckpoint_(std::max(policy.writesPerCheckpoint, 1)),
      idleDelay_(policy.idleDelay) {}

WalCheckpointer::~WalCheckpointer() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so the thread cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::StartThread() {
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void WalCheckpointer::NoteWrite() {
  StartThread();
  bool due;
  {
    std::lock_guard lock(mutex_);
    ++writesSinceCheckpoint_;
    // Equality signals once per batch: with a limit of 3, the third write wakes the thread and a
    // fourth need not, since Due tests with >=.
    due = !playing_ && writesSinceCheckpoint_ == writesPerCheckpoint_;
  }
  if (due) wake_.notify_one();
}

void WalCheckpointer::SetPlayInProgress(bool playing) {
  StartThread();
  {
    std::lock_guard lock(mutex_);
    if (playing_ == playing) return;
    playing_ = playing;
    playEnded_ = !playing && writesSinceCheckpoint_ > 0;
  }
  wake_.notify_one();
}

bool WalCheckpointer::Checkpoint() {
  StartThread();
  std::unique_lock lock(mutex_);
  // If a round that took 4 as its snapshot is already running, this call gets ticket 5 and waits
  // for the following round, which is sure to see its commits.
  const std::uint64_t ticket = ++checkpointsAsked_;
  wake_.notify_one();
  checkpointed_.wait(lock, [&] { return checkpointsDone_ >= ticket; });
  return lastCheckpointComplete_;
}

std::uint64_t WalCheckpointer::Rounds() const {
  std::lock_guard lock(mutex_);
  return rounds_;
}

bool WalCheckpointer::Due() const {
  return checkpointsAsked_ > checkpointsDone_ ||
         (!playing_ && (playEnded_ || writesSinceCheckpoint_ >= writesPerCheckpoint_));
}

void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // False means the delay ran out with nothing due. The delay runs from the start of this wait,
    // so writes below the limit do not extend it.
    const bool due = wake_.wait_for(lock, idleDelay_, [this] { return stopping_ || Due(); });
    if (stopping_) return;
    // A quiet stretch outside play checkpoints whatever is left.
    if (!due && (playing_ || writesSinceCheckpoint_ == 0)) {
      ++rounds_;
      continue;
    }
    // Taken before unlocking, so requests and writes that arrive during the checkpoint count
    // towards the next round.
    const std::uint64_t asked = checkpointsAsked_;
    writesSinceCheckpoint_ = 0;
    playEnded_ = false;
    lock.unlock();
    // A busy answer only means another checkpoint is running; the next round catches up.
    int logFrames = 0;
    int copiedFrames = 0;
    const int result = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                 &logFrames, &copiedFrames);
    lock.lock();
    checkpointsDone_ = asked;
    lastCheckpointComplete_ = result == SQLITE_OK && copiedFrames == logFrames;
    ++rounds_;
    checkpointed_.notify_all();
  }
}

}  // namespace swish
