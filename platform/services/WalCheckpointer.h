#pragma once
// WalCheckpointer: folds the store's write-ahead log back into its file from a thread of its
// own, so the frame thread never pays for a checkpoint (the frame connection has SQLite's
// automatic checkpoints switched off). It works through a second connection; SQLite's file
// locks keep the two connections safe, and a PASSIVE checkpoint never waits for the writer.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/SqliteHandles.h"

namespace swish {

class WalCheckpointer {
 public:
  // Null, with SQLite's reason in `error`, when the second connection cannot be opened; the
  // store then lets SQLite checkpoint by itself rather than let the log grow without end.
  static std::unique_ptr<WalCheckpointer> Start(const std::string& path, std::string& error);
  // Lets a running checkpoint finish, then stops the thread.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Called by the writer after each committed write; cheap enough for the frame thread.
  void NoteWrite();

 private:
  explicit WalCheckpointer(SqliteConnection db);
  void Run();

  SqliteConnection db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  int writesSinceCheckpoint_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace swish
