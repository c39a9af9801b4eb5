/*
 * Keeps named on/off values in an SQLite table through two prepared statements, one that reads and
 * one that inserts or updates. Open tries the given file first and, if that fails, the connection
 * it gets for an empty path. It hands out a store only after Prepare has succeeded, so Get and Set
 * rely on both statements being there.
 */
#include "platform/audio/AudioSwitchStore.h"

#include "platform/services/Log.h"

namespace swish {

namespace {

constexpr char kCreate[] =
    "CREATE TABLE IF NOT EXISTS audio_switches(name TEXT PRIMARY KEY, enabled INTEGER NOT NULL)";
constexpr char kSelect[] = "SELECT enabled FROM audio_switches WHERE name = ?1";
constexpr char kUpsert[] =
    "INSERT INTO audio_switches(name, enabled) VALUES(?1, ?2) "
    "ON CONFLICT(name) DO UPDATE SET enabled = excluded.enabled";

void Bind(const StatementUse& use, std::string_view name) {
  // SQLITE_STATIC tells SQLite not to copy the text, so the name must stay alive until the caller
  // has stepped the statement. An empty view may carry a null pointer, which would bind NULL
  // instead of text.
  sqlite3_bind_text64(use.get(), 1, name.empty() ? "" : name.data(), name.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

}  // namespace

AudioSwitchStore::AudioSwitchStore(SqliteConnection db, bool persistent, Log* log)
    : db_(std::move(db)), persistent_(persistent), log_(log) {}

bool AudioSwitchStore::Prepare() {
  return PrepareSideTable(db_.get(), kCreate, kSelect, kUpsert, select_, upsert_);
}

std::unique_ptr<AudioSwitchStore> AudioSwitchStore::Open(const std::string& path, Log* log) {
  if (!path.empty()) {
    SqliteConnection db = OpenSideConnection(path);
    std::unique_ptr<AudioSwitchStore> store(new AudioSwitchStore(std::move(db), true, log));
    if (store->db_ && store->Prepare()) return store;
    ReportError(log, "audio switches: cannot keep them in " + path + " (" +
                         (store->db_ ? sqlite3_errmsg(store->db_.get()) : "out of memory") +
                         "); they hold for this run only");
  }
  std::unique_ptr<AudioSwitchStore> store(new AudioSwitchStore(OpenSideConnection(""), false, log));
  if (!store->db_ || !store->Prepare()) return nullptr;
  return store;
}

bool AudioSwitchStore::Get(std::string_view name, bool fallback) const {
  StatementUse lookup(select_);
  Bind(lookup, name);
  // A missing row, a failed step and a value that is not an integer all give the fallback.
  if (sqlite3_step(lookup.get()) != SQLITE_ROW ||
      sqlite3_column_type(lookup.get(), 0) != SQLITE_INTEGER)
    return fallback;
  return sqlite3_column_int64(lookup.get(), 0) != 0;
}

void AudioSwitchStore::Set(std::string_view name, bool on) {
  StatementUse write(upsert_);
  Bind(write, name);
  sqlite3_bind_int(write.get(), 2, on ? 1 : 0);
  if (sqlite3_step(write.get()) != SQLITE_DONE)
    ReportError(log_, "audio switches: could not save \"" + std::string(name) +
                          "\": " + sqlite3_errmsg(db_.get()));
}

}  // namespace swish
