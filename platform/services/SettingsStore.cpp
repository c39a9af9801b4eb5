#include "platform/services/SettingsStore.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/SqliteHandles.h"
#include "platform/services/SqliteSettingsStore.h"
#include "platform/services/WalOwnership.h"

namespace swish {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::unique_ptr<SettingsStore> MemoryStore(Log* log, bool standsInForAFile) {
  SqliteSettingsStore::Opened opened = SqliteSettingsStore::OpenMemory(log, standsInForAFile);
  if (!opened.store) throw std::runtime_error("settings store: " + opened.reason);
  return std::move(opened.store);
}

std::unique_ptr<SettingsStore> FallBackToMemory(Log* log, const std::string& why) {
  ReportError(log, "settings store: " + why + "; progress is kept in memory for this run only");
  return MemoryStore(log, true);
}

// "progress.db" -> "progress.db.damaged-20261223-224041" (local time, after `why`), with a
// counter when a file of that name is already there.
fs::path AsideName(const fs::path& file, std::error_code& error, const char* why = "damaged") {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &local);
  const std::string mark = std::string(".") + why + stamp;
  fs::path aside = file.string() + mark;
  for (int n = 2; fs::exists(aside, error) || fs::exists(aside.string() + "-wal", error); ++n)
    aside = file.string() + mark + "-" + std::to_string(n);
  return aside;
}

// A log that was not written on the file beside it is kept aside, with its index, instead of
// being applied to it.
void SetStrayLogAside(const fs::path& file, Log* log) {
  if (CheckWalOwnership(file.string()) != WalOwnership::Stray) return;
  std::error_code error;
  const fs::path logFile = file.string() + "-wal";
  const fs::path aside = AsideName(logFile, error, "stray");
  fs::rename(logFile, aside, error);
  if (error) return;
  std::error_code ignored;
  fs::remove(file.string() + "-shm", ignored);  // rebuilt from the log, which is gone
  ReportError(log, "settings store: " + logFile.string() + " was not written on " + file.string() +
                       " (a restored backup or a copied file?); kept it as " + aside.string() +
                       " and opened the store without it");
}

// Moves the file and its companions aside; the player's file is kept, never replaced. The
// companions go first and the file last, and a move that fails half-way is undone: a log left
// beside a fresh file would be read into it, and a file must not lose its log.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
  const fs::path aside = AsideName(file, error);
  if (error) return aside;
  std::vector<std::pair<fs::path, fs::path>> moved;
  const auto move = [&](const fs::path& from, const fs::path& to) {
    fs::rename(from, to, error);
    if (!error) moved.emplace_back(from, to);
    return !error;
  };
  bool companionsMoved = true;
  for (const char* suffix : kCompanions) {
    const fs::path companion = file.string() + suffix;
    std::error_code missing;
    if (fs::exists(companion, missing) && !move(companion, aside.string() + suffix)) {
      companionsMoved = false;
      break;
    }
  }
  if (companionsMoved) move(file, aside);
  if (error)
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
      std::error_code ignored;
      fs::rename(it->second, it->first, ignored);
    }
  return aside;
}

// Copies into `store` every entry of the damaged file `aside` that can still be read, in the
// order they were first written, so that of two rows of one key (a broken index lets a second
// in) the later wins. Reads the file as it stands, without its log, and changes nothing in it.
int Salvage(const fs::path& aside, SettingsStore& store) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(ImmutableFileUri(fs::absolute(aside).string()).c_str(), &raw,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const SqliteConnection db(raw);
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(raw, "SELECT key, value FROM prefs ORDER BY rowid", -1, &prepared,
                         nullptr) != SQLITE_OK)
    return 0;
  const SqliteStatement rows(prepared);
  int salvaged = 0;
  store.Transaction([&] {
    while (sqlite3_step(prepared) == SQLITE_ROW) {
      if (sqlite3_column_type(prepared, 0) != SQLITE_TEXT) continue;
      const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)),
                            static_cast<std::size_t>(sqlite3_column_bytes(prepared, 0)));
      const int type = sqlite3_column_type(prepared, 1);
      const sqlite3_int64 number = sqlite3_column_int64(prepared, 1);
      if (type == SQLITE_INTEGER && number == static_cast<std::int32_t>(number)) {
        store.SetInt(key, static_cast<std::int32_t>(number));
      } else if (type == SQLITE_TEXT) {
        store.SetString(key,
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 1)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(prepared, 1))));
      } else {
        continue;
      }
      ++salvaged;
    }
  });
  return salvaged;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, Log* log,
                                                   const CheckpointPolicy& policy) {
  const fs::path file(path);
  std::error_code error;
  if (fs::is_directory(file, error)) return FallBackToMemory(log, path + " is a directory");
  if (file.has_parent_path() && !fs::is_directory(file.parent_path(), error)) {
    fs::create_directories(file.parent_path(), error);
    if (error)
      return FallBackToMemory(
          log, "cannot create the folder " + file.parent_path().string() + ": " + error.message());
  }

  SetStrayLogAside(file, log);
  SqliteSettingsStore::Opened opened = SqliteSettingsStore::OpenFile(path, log, policy);
  if (opened.store) return std::move(opened.store);
  if (!opened.damaged) return FallBackToMemory(log, "cannot use " + path + ": " + opened.reason);

  const fs::path aside = MoveAside(file, error);
  if (error)
    return FallBackToMemory(log, path + " is damaged (" + opened.reason +
                                     ") and could not be moved aside: " + error.message());
  SqliteSettingsStore::Opened fresh = SqliteSettingsStore::OpenFile(path, log, policy);
  if (!fresh.store)
    return FallBackToMemory(log, "cannot start a fresh " + path + ": " + fresh.reason);
  const int salvaged = Salvage(aside, *fresh.store);
  ReportError(log, "settings store: " + path + " is damaged (" + opened.reason + "); kept it as " +
                       aside.string() + " and started a fresh store with the " +
                       std::to_string(salvaged) + " entries that could be read");
  return std::move(fresh.store);
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() { return MemoryStore(nullptr, false); }

}  // namespace swish
