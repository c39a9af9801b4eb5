#include "platform/services/SettingsStore.h"

#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/services/SqliteSettingsStore.h"

namespace swish {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::unique_ptr<SettingsStore> MemoryStore(Log* log) {
  SqliteSettingsStore::Opened opened = SqliteSettingsStore::OpenMemory(log);
  if (!opened.store) throw std::runtime_error("settings store: " + opened.reason);
  return std::move(opened.store);
}

std::unique_ptr<SettingsStore> FallBackToMemory(Log* log, const std::string& why) {
  ReportError(log, "settings store: " + why + "; progress is kept in memory for this run only");
  return MemoryStore(log);
}

// "progress.db" -> "progress.db.damaged-20261223-224041" (local time), with a counter when a
// file of that name is already there.
fs::path AsideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%d-%H%M%S", &local);
  fs::path aside = file.string() + stamp;
  for (int n = 2; fs::exists(aside) || fs::exists(aside.string() + "-wal"); ++n)
    aside = file.string() + stamp + "-" + std::to_string(n);
  return aside;
}

// Moves the file and its companions aside; the player's file is kept, never replaced.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
  const fs::path aside = AsideName(file);
  fs::rename(file, aside, error);
  for (const char* suffix : kCompanions) {
    const fs::path companion = file.string() + suffix;
    // A log left beside a fresh file would be read into it, so a companion that does not move
    // stops the fresh start as well.
    if (!error && fs::exists(companion)) fs::rename(companion, aside.string() + suffix, error);
  }
  return aside;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, Log* log) {
  const fs::path file(path);
  std::error_code error;
  if (fs::is_directory(file, error)) return FallBackToMemory(log, path + " is a directory");
  if (file.has_parent_path() && !fs::is_directory(file.parent_path(), error)) {
    fs::create_directories(file.parent_path(), error);
    if (error)
      return FallBackToMemory(
          log, "cannot create the folder " + file.parent_path().string() + ": " + error.message());
  }

  SqliteSettingsStore::Opened opened = SqliteSettingsStore::OpenFile(path, log);
  if (opened.store) return std::move(opened.store);
  if (!opened.damaged) return FallBackToMemory(log, "cannot use " + path + ": " + opened.reason);

  const fs::path aside = MoveAside(file, error);
  if (error)
    return FallBackToMemory(log, path + " is damaged (" + opened.reason +
                                     ") and could not be moved aside: " + error.message());
  ReportError(log, "settings store: " + path + " is damaged (" + opened.reason + "); kept it as " +
                       aside.string() + " and started a fresh store");
  SqliteSettingsStore::Opened fresh = SqliteSettingsStore::OpenFile(path, log);
  if (fresh.store) return std::move(fresh.store);
  return FallBackToMemory(log, "cannot start a fresh " + path + ": " + fresh.reason);
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() { return MemoryStore(nullptr); }

}  // namespace swish
