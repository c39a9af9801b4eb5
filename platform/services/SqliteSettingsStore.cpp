#include "platform/services/SqliteSettingsStore.h"

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Log.h"

namespace swish {

namespace {

constexpr char kCreate[] = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value NOT NULL)";
constexpr char kSelect[] = "SELECT value FROM prefs WHERE key = ?1";
constexpr char kUpsert[] =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr char kDelete[] = "DELETE FROM prefs WHERE key = ?1";

// What kind of object "prefs" is and its columns as name:TYPE:notnull:pk. The value column has
// no type on purpose: without an affinity SQLite keeps integers as INTEGER and text as TEXT.
constexpr char kShapeQuery[] =
    "SELECT (SELECT type FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE),"
    " (SELECT group_concat(name || ':' || upper(type) || ':' || \"notnull\" || ':' || pk, ',')"
    " FROM pragma_table_info('prefs'))";
constexpr std::string_view kExpectedShape = "key:TEXT:0:1,value::1:0";

// Files on a disk keep a write-ahead log: a commit needs no disk sync. In the browser the files
// live in memory and IndexedDB keeps copies of them, file by file (WebStoreSync): there a
// rollback journal leaves the database file alone complete between any two commits, so any
// copy of it is a whole store, where a log could be copied from another moment than the file.
#ifdef __EMSCRIPTEN__
constexpr char kJournalMode[] = "PRAGMA journal_mode=DELETE";
#else
constexpr char kJournalMode[] = "PRAGMA journal_mode=WAL";
#endif

// How long the frame connection waits for a lock held by another program using the file.
constexpr int kBusyTimeoutMs = 250;

bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Message(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

// Runs `sql` and keeps the text of its first row's columns (none when it answers no row).
int FirstRow(sqlite3* db, const char* sql, std::vector<std::string>& row) {
  row.clear();
  sqlite3_stmt* raw = nullptr;
  int result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  SqliteStatement statement(raw);
  if (result != SQLITE_OK) return result;
  result = sqlite3_step(raw);
  if (result == SQLITE_DONE) return SQLITE_OK;
  if (result != SQLITE_ROW) return result;
  for (int i = 0; i < sqlite3_column_count(raw); ++i) {
    const unsigned char* text = sqlite3_column_text(raw, i);
    row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
  }
  return SQLITE_OK;
}

void BindText(const StatementUse& use, int index, std::string_view text) {
  // An empty view may have no data pointer, and a null pointer would bind SQL NULL.
  sqlite3_bind_text64(use.get(), index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

SqliteSettingsStore::Opened Failure(sqlite3* db, int result) {
  return {nullptr, IsDamage(result), Message(db)};
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(SqliteConnection db, std::string path, Log* log)
    : db_(std::move(db)), path_(std::move(path)), log_(log) {}

SqliteSettingsStore::Opened SqliteSettingsStore::OpenFile(const std::string& path, Log* log,
                                                          const CheckpointPolicy& policy) {
  sqlite3* raw = nullptr;
  int result =
      sqlite3_open_v2(path.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteConnection db(raw);
  if (result != SQLITE_OK) return Failure(raw, result);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Until the file is accepted, closing must not checkpoint a write-ahead log into it: a rejected
  // file is moved aside with the bytes it had.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(raw, "main") == 1) return OpenReadOnly(path, log);

  // Reading the whole file finds random bytes ("file is not a database") and cut-off files;
  // the full check also finds an index that disagrees with its table (the store is small).
  std::vector<std::string> row;
  if ((result = FirstRow(raw, "PRAGMA integrity_check(1)", row)) != SQLITE_OK)
    return Failure(raw, result);
  if (row.empty() || row[0] != "ok")
    return {nullptr, true, "integrity check: " + (row.empty() ? std::string("no answer") : row[0])};
  if ((result = FirstRow(raw, kShapeQuery, row)) != SQLITE_OK) return Failure(raw, result);
  if (!row[0].empty() && (row[0] != "table" || row[1] != kExpectedShape))
    return {nullptr, true, "its prefs table has another shape"};

  // A file made just now holds nothing a crash could lose: its set-up, the switch to the journal
  // mode and the table, is written without disk syncs (the four of a rollback journal, then the
  // log's header and its folder); synchronous is NORMAL again below, and the first checkpoint
  // syncs the log, header and all, before it copies anything back.
  if ((result = FirstRow(raw, "PRAGMA page_count", row)) != SQLITE_OK) return Failure(raw, result);
  const bool madeNow = row.at(0) == "0";
  if (madeNow && (result = sqlite3_exec(raw, "PRAGMA synchronous=OFF", nullptr, nullptr,
                                        nullptr)) != SQLITE_OK)
    return Failure(raw, result);
  // Durability: in WAL mode with synchronous=NORMAL a commit has written its pages into the
  // log file (the OS page cache) when it returns, so it survives a crash or kill of the program.
  // Only a power loss or an OS crash may lose the last commits; progress of a casual game does
  // not warrant an fsync per write on the frame thread.
  if ((result = FirstRow(raw, kJournalMode, row)) != SQLITE_OK) return Failure(raw, result);
  const bool writeAheadLog = !row.empty() && row[0] == "wal";
  if (madeNow && (result = sqlite3_exec(raw, kCreate, nullptr, nullptr, nullptr)) != SQLITE_OK)
    return Failure(raw, result);
  // SQLite's own checkpoints would run on the frame thread, after any commit; the store decides
  // when instead (see SettingsStore). A log that restarts is cut back to its limit.
  const std::string sizeLimit = "PRAGMA journal_size_limit=" + std::to_string(policy.logLimitBytes);
  for (const char* pragma :
       {"PRAGMA synchronous=NORMAL", "PRAGMA wal_autocheckpoint=0", sizeLimit.c_str()})
    if ((result = sqlite3_exec(raw, pragma, nullptr, nullptr, nullptr)) != SQLITE_OK)
      return Failure(raw, result);
  if ((result = FirstRow(raw, "PRAGMA page_size", row)) != SQLITE_OK) return Failure(raw, result);
  // A frame of the log is a page and its 24-byte header.
  const std::int64_t frameBytes = std::stoll(row.at(0)) + 24;

  Opened opened = Configure(std::move(db), path, log);
  if (!opened.store) return opened;
  if ((result = FirstRow(opened.store->db_.get(), "PRAGMA user_version", row)) != SQLITE_OK)
    return Failure(opened.store->db_.get(), result);
  opened.store->numbered_ = true;
  opened.store->commitNumber_ = static_cast<std::uint32_t>(std::stoll(row.at(0)));
  // Accepted: closing the store may now checkpoint the log and remove it.
  sqlite3_db_config(opened.store->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (writeAheadLog) {
    SqliteSettingsStore& store = *opened.store;
    auto frames = [frameBytes](std::int64_t bytes) {
      return static_cast<int>(std::clamp<std::int64_t>(bytes / frameBytes, 1, 1 << 30));
    };
    store.logLimitFrames_ = frames(policy.logLimitBytes);
    store.playLogLimitFrames_ = frames(policy.playLogLimitBytes);
    sqlite3_wal_hook(store.db_.get(), &SqliteSettingsStore::AfterCommit, &store);
    if (policy.ownThread) {
      std::string why;
      store.checkpointer_ = WalCheckpointer::Start(path, policy, why);
      if (!store.checkpointer_)
        ReportError(log, "settings store: no background checkpoints for " + path + " (" + why +
                             "); the store checkpoints between frames instead");
    }
    if (!store.checkpointer_) store.writesPerCheckpoint_ = std::max(policy.writesPerCheckpoint, 1);
  }
  return opened;
}

SqliteSettingsStore::Opened SqliteSettingsStore::OpenReadOnly(const std::string& path, Log* log) {
  // As the file stands: a log beside it could not be read without writing its index.
  sqlite3* raw = nullptr;
  const int result =
      sqlite3_open_v2(ImmutableFileUri(path).c_str(), &raw,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteConnection db(raw);
  if (result != SQLITE_OK) return Failure(raw, result);
  std::vector<std::string> row;
  if (FirstRow(raw, "PRAGMA integrity_check(1)", row) != SQLITE_OK || row.empty() ||
      row[0] != "ok" || FirstRow(raw, kShapeQuery, row) != SQLITE_OK || row[0] != "table" ||
      row[1] != kExpectedShape)
    return {nullptr, false, "the file is read-only and holds no readable progress"};
  Opened opened = Configure(std::move(db), path, log);
  if (!opened.store) return {nullptr, false, "the file is read-only: " + opened.reason};
  opened.store->savingFails_ = true;  // every write will be refused
  ReportError(log, "settings store: " + path +
                       " is read-only; the game plays from its saved progress and saves nothing");
  return opened;
}

SqliteSettingsStore::Opened SqliteSettingsStore::OpenMemory(Log* log, bool standsInForAFile) {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(
      ":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteConnection db(raw);
  if (result != SQLITE_OK) return Failure(raw, result);
  Opened opened = Configure(std::move(db), "", log);
  if (opened.store) opened.store->standsInForAFile_ = standsInForAFile;
  return opened;
}

SqliteSettingsStore::Opened SqliteSettingsStore::Configure(SqliteConnection db,
                                                           const std::string& path, Log* log) {
  sqlite3* raw = db.get();
  // A read-only file that has its table needs no creating.
  int result = sqlite3_db_readonly(raw, "main") == 1
                   ? SQLITE_OK
                   : sqlite3_exec(raw, kCreate, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) return Failure(raw, result);
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(std::move(db), path, log));
  for (auto [sql, statement] :
       {std::pair{kSelect, &store->select_}, std::pair{kUpsert, &store->upsert_},
        std::pair{kDelete, &store->delete_}}) {
    sqlite3_stmt* prepared = nullptr;
    result = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement->reset(prepared);
    if (result != SQLITE_OK) return Failure(raw, result);
  }
  return {std::move(store), false, {}};
}

bool SqliteSettingsStore::Find(const StatementUse& lookup, std::string_view key) const {
  BindText(lookup, 1, key);
  const int result = sqlite3_step(lookup.get());
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) ReportFailure("read \"" + std::string(key) + "\"");
  return false;
}

void SqliteSettingsStore::Write(const StatementUse& write, std::string_view key) {
  // A lone write is a transaction of its own, so that it carries its commit number.
  if (numbered_ && transactionDepth_ == 0) {
    Transaction([&] { Write(write, key); });
    return;
  }
  if (transactionDepth_ > 0 && !transactionOpen_) {
    transactionFailed_ = true;  // the transaction could not begin, and that was reported
    return;
  }
  BindText(write, 1, key);
  if (sqlite3_step(write.get()) != SQLITE_DONE) {
    ReportFailure("save \"" + std::string(key) + "\"");
    savingFails_ = true;
    if (transactionDepth_ > 0) transactionFailed_ = true;
    return;
  }
  if (transactionDepth_ == 0) Committed();
}

void SqliteSettingsStore::Transaction(const std::function<void()>& writes) {
  const bool outer = transactionDepth_ == 0;
  if (outer) {
    transactionFailed_ = false;
    // IMMEDIATE takes the write lock now, so no commit inside can find the file locked.
    transactionOpen_ =
        sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!transactionOpen_) {
      ReportFailure("start saving");
      savingFails_ = true;
    }
  }
  ++transactionDepth_;
  try {
    writes();
  } catch (...) {
    --transactionDepth_;
    if (outer) EndTransaction(false);
    throw;
  }
  --transactionDepth_;
  if (outer) EndTransaction(!transactionFailed_);
}

bool SqliteSettingsStore::EndTransaction(bool keep) {
  if (!transactionOpen_) return false;
  transactionOpen_ = false;
  const std::uint32_t number = NextCommitNumber();
  const std::string numbering = "PRAGMA user_version = " + std::to_string(number);
  if (keep &&
      (!numbered_ ||
       sqlite3_exec(db_.get(), numbering.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) &&
      sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
    if (numbered_) commitNumber_ = number;
    Committed();
    return true;
  }
  if (keep) ReportFailure("save the changes");
  savingFails_ = true;
  // A failed commit may have rolled back by itself already.
  if (sqlite3_get_autocommit(db_.get()) == 0)
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

std::uint32_t SqliteSettingsStore::NextCommitNumber() const {
  constexpr std::uint32_t kLast = 0x7fffffff;  // user_version is a signed 32-bit number
  // A store's first number is random, so that two stores' runs of numbers do not meet.
  if (commitNumber_ == 0) {
    std::random_device device;
    return std::uniform_int_distribution<std::uint32_t>(1, 1u << 30)(device);
  }
  return commitNumber_ >= kLast ? 1 : commitNumber_ + 1;
}

void SqliteSettingsStore::SetCommitListener(std::function<void()> listener) {
  commitListener_ = std::move(listener);
}

void SqliteSettingsStore::Committed() {
  failing_ = false;
  savingFails_ = false;
  ++writesSinceCheckpoint_;
  if (checkpointer_)
    checkpointer_->NoteWrite();
  else if (writesPerCheckpoint_ > 0 && !playing_ && writesSinceCheckpoint_ >= writesPerCheckpoint_)
    RunCheckpoint();
  if (commitListener_ && !path_.empty()) commitListener_();
}

void SqliteSettingsStore::ReportFailure(const std::string& what) const {
  if (failing_) return;
  failing_ = true;
  ReportError(log_, "settings store: could not " + what + ": " + Message(db_.get()));
}

std::int32_t SqliteSettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return FindInt(key).value_or(defaultValue);
}

std::optional<std::int32_t> SqliteSettingsStore::FindInt(std::string_view key) const {
  StatementUse lookup(select_);
  if (!Find(lookup, key) || sqlite3_column_type(lookup.get(), 0) != SQLITE_INTEGER) return {};
  const sqlite3_int64 value = sqlite3_column_int64(lookup.get(), 0);
  // Only this store writes the file, with 32-bit values; a wider one was put there by hand.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return {};
  return static_cast<std::int32_t>(value);
}

void SqliteSettingsStore::SetInt(std::string_view key, std::int32_t value) {
  StatementUse write(upsert_);
  sqlite3_bind_int(write.get(), 2, value);
  Write(write, key);
}

std::string SqliteSettingsStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  StatementUse lookup(select_);
  if (!Find(lookup, key) || sqlite3_column_type(lookup.get(), 0) != SQLITE_TEXT)
    return std::string(defaultValue);
  const unsigned char* text = sqlite3_column_text(lookup.get(), 0);
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(lookup.get(), 0)));
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  StatementUse write(upsert_);
  BindText(write, 2, value);
  Write(write, key);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
  StatementUse lookup(select_);
  return Find(lookup, key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  StatementUse write(delete_);
  Write(write, key);
}

int SqliteSettingsStore::AfterCommit(void* store, sqlite3*, const char*, int logFrames) {
  static_cast<SqliteSettingsStore*>(store)->KeepLogBounded(logFrames);
  return SQLITE_OK;
}

void SqliteSettingsStore::KeepLogBounded(int logFrames) {
  const int limit = playing_ ? playLogLimitFrames_ : logLimitFrames_;
  if (logFrames < limit) {
    nextCheckpointAt_ = 0;
    return;
  }
  if (logFrames < nextCheckpointAt_) return;
  // A reader elsewhere (the sqlite3 shell, say) may hold the log's end; then the log cannot
  // restart, and another try waits until it has grown by another limit.
  nextCheckpointAt_ = RunCheckpoint() ? 0 : logFrames + limit;
}

bool SqliteSettingsStore::RunCheckpoint() {
  writesSinceCheckpoint_ = 0;
  if (checkpointer_) return checkpointer_->Checkpoint();
  int logFrames = 0;
  int copiedFrames = 0;
  return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                   &copiedFrames) == SQLITE_OK &&
         copiedFrames == logFrames;
}

void SqliteSettingsStore::Checkpoint() {
  if (!path_.empty()) RunCheckpoint();
}

void SqliteSettingsStore::SetPlayInProgress(bool playing) {
  if (playing == playing_) return;
  playing_ = playing;
  if (checkpointer_)
    checkpointer_->SetPlayInProgress(playing);
  else if (!playing && writesPerCheckpoint_ > 0 && writesSinceCheckpoint_ > 0)
    RunCheckpoint();  // the level's writes, now that no frame waits on them
}

}  // namespace swish
