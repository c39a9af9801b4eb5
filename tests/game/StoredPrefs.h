#pragma once
// Reads a settings-store file straight through SQLite, past the store, the way the sqlite3 shell
// would: what a player's progress.db really holds.
#include <sqlite3.h>

#include <optional>
#include <string>

namespace swish::testing {

// The value stored under `key` as text, or nothing when the key (or the file) is not there.
inline std::optional<std::string> StoredPref(const std::string& dbPath, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(select) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return value;
}

// Stores `sqlValue` (an SQL literal: 3, '3', x'01') under `key`, past the store, as another
// program would.
inline void SetStoredPref(const std::string& dbPath, const std::string& key,
                          const std::string& sqlValue) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* upsert = nullptr;
    const std::string sql = "INSERT INTO prefs(key, value) VALUES(?1, " + sqlValue +
                            ") ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &upsert, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(upsert);
    }
    sqlite3_finalize(upsert);
  }
  sqlite3_close(db);
}

}  // namespace swish::testing
