#pragma once
// SettingsStore: the player's saved progress, a key-value store of 32-bit integers and strings
// in one SQLite file (table prefs(key TEXT PRIMARY KEY, value NOT NULL)).
//
// Every write is durable against a crash of the program when it returns; writes that belong
// together go in one Transaction, all on disk or none. Reading an integer
// from a key that holds a string (or the reverse) answers the default, like a missing key.
// A file that cannot be used as a store is never silently replaced: see Open. One store is
// used from one thread (the frame thread).
//
// Writes go to a write-ahead log beside the file; a checkpoint copies the log back into it. A
// commit needs no disk sync, a checkpoint does, and a sync makes the writes around it wait. So
// while a level is being played (SetPlayInProgress) the store does not checkpoint; outside play it
// checkpoints on a thread of its own after a few writes or a quiet moment. Whatever the write
// rate, the log stays bounded: past a limit the writing thread waits for a checkpoint.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace swish {

class Log;

// Whether this build can run the store's checkpoints on a thread of their own (a browser build
// without threads cannot).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kStoreThreadsAvailable = false;
#else
inline constexpr bool kStoreThreadsAvailable = true;
#endif

// When the store checkpoints. The defaults suit the game; tests pick others to see one rule
// at work.
struct CheckpointPolicy {
  int writesPerCheckpoint = 64;               // outside play, after this many writes
  std::chrono::milliseconds idleDelay{2000};  // outside play, after this long without one
  // Past this size the store checkpoints before the write returns: outside play, and while a
  // level is being played, where some 16,000 writes fit (a level writes a few dozen).
  std::int64_t logLimitBytes = 1 << 20;
  std::int64_t playLogLimitBytes = 64 << 20;
  // Checkpoints on a thread of the store's own. Without one, the frame thread checkpoints
  // outside play after writesPerCheckpoint writes and when play ends (idleDelay then has no
  // use), and in play only at the log's limit.
  bool ownThread = kStoreThreadsAvailable;
};

class SettingsStore {
 public:
  // Opens or creates the store at `path`. A damaged file is moved aside under a dated name and
  // a fresh store is started; a location that cannot be written runs on an in-memory store.
  // Both are reported as errors through `log`, or on standard error when there is no log (the
  // host's log writes to standard error). Never throws for a bad file.
  static std::unique_ptr<SettingsStore> Open(const std::string& path, Log* log = nullptr,
                                             const CheckpointPolicy& policy = {});
  // A store that lives only as long as the program (tests, and the fallback above).
  static std::unique_ptr<SettingsStore> InMemory();

  virtual ~SettingsStore() = default;

  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  // The integer stored under `key`; nothing when the key is missing or holds anything else (a
  // string, a wider integer).
  virtual std::optional<std::int32_t> FindInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Runs `writes` (the usual Set* and DeleteKey calls) as one transaction: when it returns,
  // all of them are on disk, or, if one failed or `writes` threw, none (an exception is passed
  // on). Reads inside see the writes made so far. A Transaction inside another joins it.
  virtual void Transaction(const std::function<void()>& writes) = 0;
  // Called on the writing thread after each commit that reached the file: a lone write's, or a
  // whole transaction's. One listener; an empty function removes it.
  virtual void SetCommitListener(std::function<void()> listener) = 0;

  // Checkpoints now: copies the write-ahead log back into the main file and waits for it. The
  // store does this by itself; hosts call it when nobody waits for a frame (minimised, shutting
  // down).
  virtual void Checkpoint() = 0;
  // The game says when a level starts (true) and ends (false); no checkpoint waits for the end
  // while the log is below CheckpointPolicy::playLogLimitBytes.
  virtual void SetPlayInProgress(bool playing) = 0;
  // Whether the player's progress is not being kept: the last write could not be saved (a full
  // disk, a read-only or locked file), or the store stands in memory for a file it could not
  // use. The game says so on screen.
  virtual bool SavingFails() const = 0;
  // Where the store lives; empty for an in-memory store.
  virtual const std::string& Path() const = 0;
};

}  // namespace swish
