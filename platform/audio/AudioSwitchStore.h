#pragma once
// AudioSwitchStore: the player's sound and music switches, kept in the progress file in a table
// of their own, audio_switches(name TEXT PRIMARY KEY, enabled INTEGER NOT NULL), beside the
// saved progress (whose prefs table holds a fixed set of keys). It uses a connection of its
// own to the file; writes are durable on return like the progress store's.
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/SqliteHandles.h"

namespace swish {

class Log;

class AudioSwitchStore {
 public:
  // Opens the table in the SQLite file at `path`, creating it when missing. An empty path, or
  // a file that cannot hold the table (reported through `log`), keeps the switches in memory
  // for this run: the game plays on with sound.
  static std::unique_ptr<AudioSwitchStore> Open(const std::string& path, Log* log);

  // The switch's saved state; `fallback` when it was never set.
  bool Get(std::string_view name, bool fallback) const;
  void Set(std::string_view name, bool on);

  // Whether the switches are kept in a file (else only for this run).
  bool Persistent() const { return persistent_; }

 private:
  AudioSwitchStore(SqliteConnection db, bool persistent, Log* log);
  bool Prepare();

  SqliteConnection db_;
  bool persistent_;
  Log* log_;
  SqliteStatement select_;
  SqliteStatement upsert_;
};

}  // namespace swish
