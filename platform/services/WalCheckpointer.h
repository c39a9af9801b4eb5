#pragma once
// WalCheckpointer: checkpoints the store's write-ahead log (copies it back into its file) from a
// thread of its own, so the frame thread does not pay for a checkpoint's disk syncs (the frame
// connection has SQLite's automatic checkpoints switched off). It works through a second
// connection; SQLite's file locks keep the two connections safe, and a PASSIVE checkpoint never
// waits for the writer.
//
// Outside play it checkpoints after the policy's number of writes, after its idle delay, and
// as soon as play stops; while a level is being played only when asked (Checkpoint). The thread
// starts with the first call that gives it work: until then the program may be single-threaded,
// which glibc's stdio rewards (a window's start reads its input method's tables a character at
// a time, unlocked only while there is one thread).
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/SettingsStore.h"
#include "platform/services/SqliteHandles.h"

namespace swish {

class WalCheckpointer {
 public:
  // Null, with SQLite's reason in `error`, when the second connection cannot be opened; the
  // store then checkpoints on its own connection when its log reaches the limit.
  static std::unique_ptr<WalCheckpointer> Start(const std::string& path,
                                                const CheckpointPolicy& policy, std::string& error);
  // Lets a running checkpoint finish, then stops the thread.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Called by the writer after each committed write; cheap enough for the frame thread.
  void NoteWrite();
  void SetPlayInProgress(bool playing);
  // Checkpoints now, on the thread, everything committed before the call, and waits for it.
  // Answers whether the whole log was copied back (a reader elsewhere may hold part of it).
  bool Checkpoint();
  // The thread's finished rounds: each time it woke (asked, by a write or when its idle delay
  // ran out) and then checkpointed or found nothing due. A test that expects nothing to happen
  // waits for rounds instead of for time.
  std::uint64_t Rounds() const;

 private:
  WalCheckpointer(SqliteConnection db, const CheckpointPolicy& policy);
  // Starts the thread when it is not running yet; called by the writer only.
  void StartThread();
  void Run();
  // Whether the writes so far call for a checkpoint now; under the lock.
  bool Due() const;

  SqliteConnection db_;
  const int writesPerCheckpoint_;
  const std::chrono::milliseconds idleDelay_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable checkpointed_;
  int writesSinceCheckpoint_ = 0;
  bool playing_ = false;
  bool playEnded_ = false;              // play stopped with writes left to checkpoint
  std::uint64_t checkpointsAsked_ = 0;  // Checkpoint calls so far
  std::uint64_t checkpointsDone_ = 0;   // Checkpoint calls answered by a round started after them
  bool lastCheckpointComplete_ = true;
  std::uint64_t rounds_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // not joinable until the first call that gives it work
};

}  // namespace swish
