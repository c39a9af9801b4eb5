#pragma once
// Owners of SQLite handles, closed when dropped, and a guard that readies a prepared statement
// for its next use.
#include <sqlite3.h>

#include <memory>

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

}  // namespace swish
