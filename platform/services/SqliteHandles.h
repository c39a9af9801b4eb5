#pragma once
// Owners of SQLite handles, closed when dropped, and a guard that readies a prepared statement
// for its next use.
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace swish {

struct SqliteClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteClose>;

struct SqliteFinalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

// Resets the statement and drops its bindings when the use ends, so text bound without a copy
// (SQLITE_STATIC) is never read after the caller's buffer is gone.
class StatementUse {
 public:
  explicit StatementUse(const SqliteStatement& statement) : statement_(statement.get()) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

// A statement kept for the life of its connection; null when `sql` does not prepare.
inline SqliteStatement PreparePersistent(sqlite3* db, const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK) {
    sqlite3_finalize(prepared);
    return nullptr;
  }
  return SqliteStatement(prepared);
}

// A connection of its own to the progress file at `path` (in memory when `path` is empty), for a
// table kept beside the store's prefs; its writes wait a little for the store's own to finish,
// and are as durable as the store's (synchronous NORMAL in its write-ahead log: no disk sync per
// commit, the checkpoints sync).
inline SqliteConnection OpenSideConnection(const std::string& path) {
  constexpr int kBusyTimeoutMs = 250;
  sqlite3* raw = nullptr;
  sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &raw,
                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteConnection db(raw);
  if (db) {
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  }
  return db;
}

// Creates a side table when it is missing and prepares the statements that read and write it;
// false when any of it fails.
inline bool PrepareSideTable(sqlite3* db, const char* create, const char* selectSql,
                             const char* upsertSql, SqliteStatement& select,
                             SqliteStatement& upsert) {
  if (sqlite3_exec(db, create, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  select = PreparePersistent(db, selectSql);
  upsert = PreparePersistent(db, upsertSql);
  return select && upsert;
}

// The URI that opens the database file at `path` as it stands, read-only, ignoring any log
// beside it (open with SQLITE_OPEN_URI); the characters a URI gives a meaning are escaped.
inline std::string ImmutableFileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace swish
