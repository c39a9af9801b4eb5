#pragma once
// SqliteSettingsStore: the settings store over one SQLite connection, on a file or in memory.
// SettingsStore::Open decides what to do with a file this class cannot use.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/SettingsStore.h"
#include "platform/services/SqliteHandles.h"
#include "platform/services/WalCheckpointer.h"

namespace swish {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // What opening a file came to: a store, or the reason there is none.
  struct Opened {
    std::unique_ptr<SqliteSettingsStore> store;
    // The file is there but is no usable store: not SQLite, corrupt, or a prefs table of
    // another shape. Otherwise the location itself failed (permissions, locks, I/O).
    bool damaged = false;
    std::string reason;
  };
  // Never writes to a file it rejects, so a rejected file keeps its bytes.
  static Opened OpenFile(const std::string& path, Log* log, const CheckpointPolicy& policy);
  // Fails only when SQLite cannot allocate. `standsInForAFile`: the store's file could not be
  // used, so nothing of this run is kept (SavingFails).
  static Opened OpenMemory(Log* log, bool standsInForAFile = false);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
  std::optional<std::int32_t> FindInt(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void Transaction(const std::function<void()>& writes) override;
  void SetCommitListener(std::function<void()> listener) override;
  void Checkpoint() override;
  void SetPlayInProgress(bool playing) override;
  bool SavingFails() const override { return savingFails_ || standsInForAFile_; }
  const std::string& Path() const override { return path_; }
  // The checkpointer thread's finished rounds (WalCheckpointer::Rounds); 0 without one.
  std::uint64_t CheckpointRounds() const { return checkpointer_ ? checkpointer_->Rounds() : 0; }

 private:
  SqliteSettingsStore(SqliteConnection db, std::string path, Log* log);
  static Opened Configure(SqliteConnection db, const std::string& path, Log* log);
  // A file that cannot be written, read as it stands; every write is refused and reported.
  static Opened OpenReadOnly(const std::string& path, Log* log);
  // Steps the lookup of `key`; the use holds the value row when the key exists.
  bool Find(const StatementUse& lookup, std::string_view key) const;
  // Runs one write: committed at once, or as part of the open transaction.
  void Write(const StatementUse& write, std::string_view key);
  // Ends the open transaction: commits it, or rolls it back when `keep` is false or the commit
  // fails. Answers whether it was committed.
  bool EndTransaction(bool keep);
  // A commit reached the file.
  void Committed();
  std::uint32_t NextCommitNumber() const;
  // Reports "could not <what>", once for a run of failures.
  void ReportFailure(const std::string& what) const;
  // After each commit, with the frames now in the log: past the limit, checkpoints before the
  // write returns, so that the next write starts the log afresh.
  static int AfterCommit(void* store, sqlite3* db, const char* schema, int logFrames);
  void KeepLogBounded(int logFrames);
  // Answers whether the whole log was copied back (a reader elsewhere may hold part of it).
  bool RunCheckpoint();

  SqliteConnection db_;
  std::string path_;
  Log* log_;
  SqliteStatement select_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
  mutable bool failing_ = false;  // reports a run of failures once, not once per frame
  bool savingFails_ = false;      // the last write or transaction was not saved
  bool standsInForAFile_ = false;
  std::function<void()> commitListener_;
  // The number of the last commit, kept in the file's header so that a stray log can be told
  // apart (see WalOwnership); 0 for a store that numbers nothing (in memory).
  std::uint32_t commitNumber_ = 0;
  bool numbered_ = false;
  int transactionDepth_ = 0;      // Transaction calls under way, the outer one included
  bool transactionOpen_ = false;  // the outer call began an SQLite transaction
  bool transactionFailed_ = false;
  bool playing_ = false;
  int logLimitFrames_ = 0;  // 0: no limit (a store in memory has no log)
  int playLogLimitFrames_ = 0;
  int nextCheckpointAt_ = 0;  // past a checkpoint that a reader elsewhere held up, when to retry
  // Without a checkpointer thread: writes since the last checkpoint, and how many call for one.
  int writesSinceCheckpoint_ = 0;
  int writesPerCheckpoint_ = 0;                    // 0: only at the log's limit
  std::unique_ptr<WalCheckpointer> checkpointer_;  // last: stops before the connection closes
};

}  // namespace swish
