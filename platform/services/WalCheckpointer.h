#pragma once
// WalCheckpointer: folds the store's write-ahead log back into its file from a thread of its
// own, so the frame thread never pays for a checkpoint (the frame connection has SQLite's
// automatic checkpoints switched off). It works through a second connection; SQLite's file
// locks keep the two connections safe, and a PASSIVE checkpoint never waits for the writer.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace swish {

class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::string path);
  // Lets a running checkpoint finish, then stops the thread.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Called by the writer after each committed write; cheap enough for the frame thread.
  void NoteWrite();

 private:
  void Run();

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  int writesSinceCheckpoint_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace swish
