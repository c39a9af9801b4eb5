#include "platform/services/WalCheckpointer.h"

#include <chrono>
#include <utility>

namespace swish {

namespace {
// A burst of writes (a level end writes a handful of keys; a benchmark thousands) is folded
// in after this many commits, which keeps the log file at a few megabytes at most.
constexpr int kWritesPerCheckpoint = 256;
// Quiet stretches fold in whatever is left after this long.
constexpr std::chrono::seconds kIdleCheckpointDelay{2};
// How long the checkpointer's connection waits for a lock another connection holds.
constexpr int kBusyTimeoutMs = 1000;
}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::string& path,
                                                        std::string& error) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteConnection db(raw);
  if (opened != SQLITE_OK) {
    error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // A connection learns that the file is in WAL mode on its first read; until then a checkpoint
  // through it does nothing.
  sqlite3_exec(db.get(), "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
  return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(std::move(db)));
}

WalCheckpointer::WalCheckpointer(SqliteConnection db)
    : db_(std::move(db)), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::NoteWrite() {
  bool due;
  {
    std::lock_guard lock(mutex_);
    due = ++writesSinceCheckpoint_ == kWritesPerCheckpoint;
  }
  if (due) wake_.notify_one();
}

void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, kIdleCheckpointDelay,
                   [this] { return stopping_ || writesSinceCheckpoint_ >= kWritesPerCheckpoint; });
    if (stopping_ || writesSinceCheckpoint_ == 0) continue;
    writesSinceCheckpoint_ = 0;
    lock.unlock();
    // A busy answer only means another checkpoint is running; the next round catches up.
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

}  // namespace swish
