#pragma once
// SettingsStore: the player's saved progress, a key-value store of 32-bit integers and strings
// in one SQLite file (table prefs(key TEXT PRIMARY KEY, value NOT NULL)).
//
// Every write is durable against a crash of the program when it returns. Reading an integer
// from a key that holds a string (or the reverse) answers the default, like a missing key.
// A file that cannot be used as a store is never silently replaced: see Open. One store is
// used from one thread (the frame thread); it checkpoints on a thread of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace swish {

class Log;

class SettingsStore {
 public:
  // Opens or creates the store at `path`. A damaged file is moved aside under a dated name and
  // a fresh store is started; a location that cannot be written runs on an in-memory store.
  // Both are reported as errors through `log`, or on standard error when there is no log (the
  // host's log writes to standard error). Never throws for a bad file.
  static std::unique_ptr<SettingsStore> Open(const std::string& path, Log* log = nullptr);
  // A store that lives only as long as the program (tests, and the fallback above).
  static std::unique_ptr<SettingsStore> InMemory();

  virtual ~SettingsStore() = default;

  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Folds the write-ahead log back into the main file. The store does this by itself off the
  // frame thread; hosts may also call it at quiet moments (the menu, shutdown).
  virtual void Checkpoint() = 0;
  // Where the store lives; empty for an in-memory store.
  virtual const std::string& Path() const = 0;
};

}  // namespace swish
