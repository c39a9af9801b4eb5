/*
 * Drives a SettingsStore through real files in a temporary folder and checks it from three sides:
 * through the store itself, through a separate SQLite connection, and by the lines it logs. The
 * base fixture holds the folder, path and log; a derived one adds checkpoint policies and tells
 * from a copy of the main file what has left the write-ahead log. Forked children are killed to
 * show what survives, and damaged files, foreign logs and unusable paths show how opening falls
 * back. Tests that edit the file's bytes close the store first, because closing moves the log into
 * the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace swish {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Runs `sql` on a store file the way the sqlite3 shell would, past the store, and answers the
// first column of every row as text ("NULL" for SQL NULL).
std::vector<std::string> Query(const std::string& path, const std::string& sql) {
  // Errors are not reported: a file that won't open or SQL that fails answers the rows gathered so
  // far, often none. The create flag means that asking about a missing file makes one.
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
      SQLITE_OK) {
    // SQLite takes a plain C function pointer, so the lambda captures nothing and reaches `rows`
    // through the void pointer.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
          static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "NULL");
          // Any other value would make SQLite stop the query after this row.
          return 0;
        },
        &rows, nullptr);
  }
  // Reached after a failed open too, since SQLite usually hands back a handle even then, and
  // closing a null one does nothing.
  sqlite3_close(db);
  return rows;
}

// Members are built in the order declared and destroyed in reverse, so the folder exists before
// `path` is formed and `lines` outlives the log that writes to it.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // Reads `path` at the time of the call, so a test can point it elsewhere first. Each call opens
  // another store, even while an earlier one is still open.
  std::unique_ptr<SettingsStore> OpenStore() { return SettingsStore::Open(path, &log); }

  TempDir dir;
  std::string path = dir.File("progress.db");
  MemoryLogSink lines;
  Log log;
  void SetUp() override { log.AddSink(lines); }
};

// The empty log at the end is part of the rule: a missing key is an ordinary answer and not a
// problem to report.
TEST_F(SettingsStoreTest, MissingKeysAnswerTheDefault) {
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("Level", 1), 1);
  EXPECT_EQ(store->GetInt("Gems"), 0);
  EXPECT_EQ(store->GetString("skinids", "AQ=="), "AQ==");
  EXPECT_EQ(store->GetString("skinids"), "");
  EXPECT_FALSE(store->HasKey("Level"));
  EXPECT_TRUE(lines.lines.empty());
}

// A number and a text are not converted into each other: the text "12" read as an integer gives
// the default -1, not 12. HasKey answers for either kind.
TEST_F(SettingsStoreTest, ReadingTheOtherKindAnswersTheDefault) {
  auto store = OpenStore();
  store->SetString("skinids", "12");
  store->SetInt("Level", 3);
  EXPECT_EQ(store->GetInt("skinids", -1), -1);
  EXPECT_EQ(store->GetString("Level", "none"), "none");
  EXPECT_TRUE(store->HasKey("skinids"));
  // A key changes kind with the last write.
  store->SetInt("skinids", 4);
  EXPECT_EQ(store->GetInt("skinids", -1), 4);
  store.reset();
  // Two rows and not three: the second write of "skinids" replaced the text in its row instead of
  // adding an integer beside it.
  EXPECT_EQ(Query(path, "SELECT typeof(value) FROM prefs ORDER BY key"),
            (std::vector<std::string>{"integer", "integer"}));
}

// The inner block closes the store, so the checks after it see what reached the disk. The two ends
// of the 32-bit range show that no value is clipped or loses its sign.
TEST_F(SettingsStoreTest, ValuesSurviveClosingAndReopening) {
  {
    auto store = OpenStore();
    store->SetInt("High Score", std::numeric_limits<std::int32_t>::max());
    store->SetInt("Gems", std::numeric_limits<std::int32_t>::min());
    store->SetString("fruitids", "AQAAAAA=");
    store->SetInt("Taptic", 1);
    store->DeleteKey("Taptic");
    EXPECT_EQ(store->Path(), path);
  }
  // Closing checkpoints the write-ahead log into the file and removes it.
  EXPECT_FALSE(fs::exists(path + "-wal"));
  // Write-ahead logging is recorded in the database file itself, which is why a fresh connection
  // that never asked for it sees it.
  EXPECT_EQ(Query(path, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  EXPECT_EQ(Query(path, "SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
            std::vector<std::string>{"CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL)"});

  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("High Score"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->GetInt("Gems"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->GetString("fruitids"), "AQAAAAA=");
  EXPECT_FALSE(store->HasKey("Taptic"));
}

// Keys with quotes, SQL, LIKE wildcards, no characters, UTF-8 and a nul byte must each come back
// as themselves. The last one is built with its length, 10, because a plain literal would end at
// the nul.
TEST_F(SettingsStoreTest, KeysAndTextAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "High Score", "it's", "\"quoted\"",          "x'); DROP TABLE prefs; --",
      "%_*",        "",     "Spielstand \xC3\xBC", std::string("nul\0inside", 10)};
  {
    auto store = OpenStore();
    for (const std::string& key : keys) store->SetString(key, key + "=value");
  }
  auto store = OpenStore();
  for (const std::string& key : keys) EXPECT_EQ(store->GetString(key), key + "=value") << key;
  // Would be found if quotes were doubled for SQL and then stored that way.
  EXPECT_FALSE(store->HasKey("it''s"));
  // One row for each key: none overwrote another, and the DROP TABLE text stayed a mere key.
  EXPECT_EQ(Query(path, "SELECT count(*) FROM prefs"),
            std::vector<std::string>{std::to_string(keys.size())});
  EXPECT_EQ(Query(path, "SELECT value FROM prefs WHERE key = 'it''s'"),
            std::vector<std::string>{"it's=value"});
}

// 4294967296 is 2^32, whose low 32 bits are zero: a cut-down read would answer 0, while the
// default of 7 shows that the range is checked. The temporary store is closed at the end of its
// statement, before the update runs.
TEST_F(SettingsStoreTest, AnIntegerTooWideForThirtyTwoBitsAnswersTheDefault) {
  OpenStore()->SetInt("Gems", 1);
  Query(path, "UPDATE prefs SET value = 4294967296");
  EXPECT_EQ(OpenStore()->GetInt("Gems", 7), 7);
}

// Watches what has been checkpointed: a copy of the main file alone, without its -wal.
class CheckpointTest : public SettingsStoreTest {
 protected:
  // Hides the fixture's OpenStore without arguments, so tests on this class must name a policy.
  std::unique_ptr<SettingsStore> OpenStore(const CheckpointPolicy& policy) {
    return SettingsStore::Open(path, &log, policy);
  }
  // The copy has another name, so SQLite finds no log beside it and shows just the checkpointed
  // rows. If even the table is still in the log, the query fails, answers no rows, and this is
  // false. The key goes into the SQL as it is and must hold no single quote.
  bool Checkpointed(const std::string& key) {
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    return Query(copy, "SELECT count(*) FROM prefs WHERE key = '" + key + "'") ==
           std::vector<std::string>{"1"};
  }
  // Gives the checkpointer's thread time; far more than it needs on a loaded machine.
  bool CheckpointedSoon(const std::string& key) {
    // Up to 500 waits of 20 ms, about 10 seconds, but it returns at the first success, so a quick
    // checkpoint costs little time.
    for (int wait = 0; wait < 500; ++wait) {
      if (Checkpointed(key)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // The round count belongs to the SQLite store and not to the interface; the cast throws
  // std::bad_cast for any other kind of store.
  static std::uint64_t Rounds(const SettingsStore& store) {
    return dynamic_cast<const SqliteSettingsStore&>(store).CheckpointRounds();
  }
  // Waits until the checkpointer's thread has finished `count` rounds.
  static void WaitForRounds(const SettingsStore& store, std::uint64_t count) {
    // The deadline turns a round that never comes into a failure instead of a hang. A failed
    // ASSERT leaves just this function, so the calling test still runs its own checks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Rounds(store) < count) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "round " << count << " never came";
      std::this_thread::yield();
    }
  }
  // Makes `count` separate writes, key0 up to key(count - 1), so the last key shows whether the
  // whole batch arrived.
  void WriteKeys(SettingsStore& store, int count) {
    for (int i = 0; i < count; ++i) store.SetInt("key" + std::to_string(i), i);
  }
  // A missing log counts as 0 bytes: the error_code overload reports it without throwing.
  std::uintmax_t LogBytes() const {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path + "-wal", missing);
    return missing ? 0 : size;
  }

  // Each rule alone: the others never fire within a test.
  static constexpr std::chrono::hours kNever{24};
  // 2^40, far beyond what these tests write, so that a size rule cannot be what caused a
  // checkpoint.
  static constexpr std::int64_t kNoLimit = std::int64_t{1} << 40;
  const std::string copy = dir.File("copy.db");
};

// The check before Checkpoint() matters as much as the one after it: it shows that the write was
// still in the log and that the call moved it.
TEST_F(CheckpointTest, CheckpointCopiesTheLogBackAtOnce) {
  auto store = OpenStore({1'000'000, kNever, kNoLimit, kNoLimit});
  store->SetInt("Level", 2);
  EXPECT_FALSE(Checkpointed("Level"));
  store->Checkpoint();
  EXPECT_TRUE(Checkpointed("Level"));
}

// With a count of 256, the keys key0 to key254 make 255 writes and must not start a round; "last"
// is the 256th and does.
TEST_F(CheckpointTest, ABurstOfWritesIsCheckpointedAfterItsCount) {
  auto store = OpenStore({256, kNever, kNoLimit, kNoLimit});
  WriteKeys(*store, 255);
  EXPECT_FALSE(Checkpointed("key254"));
  store->SetInt("last", 256);
  WaitForRounds(*store, 1);
  EXPECT_TRUE(Checkpointed("last"));
  // More than one round would mean that something other than the count had woken the thread.
  EXPECT_EQ(Rounds(*store), 1u) << "a round came before the burst's count";
}

// One write against a count of a million leaves the 100 ms of quiet as the rule that can act here.
TEST_F(CheckpointTest, AQuietStretchCheckpointsWhatIsLeft) {
  auto store = OpenStore({1'000'000, std::chrono::milliseconds(100), kNoLimit, kNoLimit});
  store->SetInt("Level", 2);
  EXPECT_TRUE(CheckpointedSoon("Level"));
}

// Both rules are well within reach, 100 writes against a count of 16 and a quiet time of 50 ms, so
// it is the play flag that holds the checkpoint back.
TEST_F(CheckpointTest, NothingIsCheckpointedWhileALevelIsPlayedAndAllOfItWhenItEnds) {
  auto store = OpenStore({16, std::chrono::milliseconds(50), kNoLimit, kNoLimit});
  store->SetPlayInProgress(true);
  WriteKeys(*store, 100);
  // The second round from here began after the last write; outside play it would checkpoint.
  WaitForRounds(*store, Rounds(*store) + 2);
  // key0 is the oldest write, so its absence shows that not even a part of the log was copied
  // back.
  EXPECT_FALSE(Checkpointed("key0"));
  store->SetPlayInProgress(false);
  EXPECT_TRUE(CheckpointedSoon("key99"));
}

// Without a thread the checkpoint runs inside the store's own calls, so the results are checked at
// once, with no waiting. With a count of 4, three writes leave the file alone and the fourth
// brings it up to date.
TEST_F(CheckpointTest, WithoutItsThreadTheStoreCheckpointsBetweenWritesOutsidePlay) {
  CheckpointPolicy policy{4, kNever, kNoLimit, kNoLimit};
  policy.ownThread = false;
  auto store = OpenStore(policy);
  WriteKeys(*store, 3);
  EXPECT_FALSE(Checkpointed("key2"));
  store->SetInt("fourth", 4);
  EXPECT_TRUE(Checkpointed("fourth"));

  store->SetPlayInProgress(true);
  WriteKeys(*store, 10);
  EXPECT_FALSE(Checkpointed("key9"));
  // No write follows, so the checkpoint for the ten writes made in play has to happen within this
  // call.
  store->SetPlayInProgress(false);
  EXPECT_TRUE(Checkpointed("key9"));
  EXPECT_TRUE(lines.lines.empty());
}

// Writes in a row, far faster than a checkpoint's disk syncs: the log still restarts.
class BoundedLogTest : public CheckpointTest, public ::testing::WithParamInterface<bool> {};

// The same key is written each time, so the data stays tiny and the log's size comes from the
// number of commits. The limit, 4 << 20, is 4194304 bytes.
TEST_P(BoundedLogTest, TwentyThousandWritesInARowLeaveALogUnderFourMegabytes) {
  const bool playing = GetParam();
  CheckpointPolicy policy;
  policy.playLogLimitBytes = policy.logLimitBytes;  // the same rule, at a size a test can reach
  auto store = OpenStore(policy);
  store->SetPlayInProgress(playing);
  std::uintmax_t largest = 0;
  for (int i = 0; i < 20'000; ++i) {
    store->SetInt("Level", i);
    // Sampled along the way, because a log that grew too large and was then restarted would look
    // small at the end.
    if (i % 500 == 0) largest = std::max(largest, LogBytes());
  }
  largest = std::max(largest, LogBytes());
  EXPECT_LT(largest, 4u << 20);
  EXPECT_EQ(store->GetInt("Level"), 19'999);
  EXPECT_TRUE(lines.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(InAndOutOfPlay, BoundedLogTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Playing" : "AtTheMenu"; });

// The child sends each number after its SetInt has returned, so a number in the pipe is a write
// that must be found later. The kill gives the child no chance to close the store or flush
// anything itself.
TEST_F(SettingsStoreTest, EveryWriteThatReturnedSurvivesAKill) {
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(reports[0]);
    // Opened after the fork, since a SQLite connection must not be carried from parent to child.
    auto store = SettingsStore::Open(path);
    for (std::int32_t i = 0;; ++i) {
      store->SetInt("write" + std::to_string(i), i);
      // _exit ends the child without running the test framework's remaining code a second time.
      if (write(reports[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // While the parent held this end open, the reading loop after the kill would wait forever
  // instead of seeing the end of the pipe.
  close(reports[1]);
  std::vector<std::int32_t> reported;
  std::int32_t value = 0;
  // Well past several background checkpoints, then kill mid-stream.
  while (reported.size() < 3000 && read(reports[0], &value, sizeof value) == sizeof value)
    reported.push_back(value);
  // Numbers still in the pipe after the kill count as well: their writes had returned, so they are
  // read out before the check.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (read(reports[0], &value, sizeof value) == sizeof value) reported.push_back(value);
  close(reports[0]);
  // Shows that the child was stopped by the signal and did not end by itself on an error.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(reported.size(), 3000u);

  auto store = OpenStore();
  for (std::int32_t i : reported)
    ASSERT_EQ(store->GetInt("write" + std::to_string(i), -1), i) << "lost write " << i;
  EXPECT_TRUE(lines.lines.empty());
}

// Makes every write of `key` fail inside SQLite, as a full disk would for any key.
void RefuseWritesOf(const std::string& path, const std::string& key) {
  // The trigger is stored in the file's schema, so it also acts on a store that already has the
  // file open. The key is pasted into the SQL and must hold no single quote.
  Query(path, "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '" + key +
                  "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

// The inner transaction joins the outer one: it reads the Gems of 5, writes 105, and causes no
// commit of its own. The listener therefore counts 2, one for the lone SetInt and one for the
// whole group.
TEST_F(SettingsStoreTest, ATransactionIsCommittedWholeAndSeenInsideAsItGoes) {
  auto store = OpenStore();
  int commits = 0;
  store->SetCommitListener([&] { ++commits; });
  store->SetInt("Gems", 5);
  EXPECT_EQ(commits, 1);
  store->Transaction([&] {
    store->SetInt("Level", 2);
    store->Transaction([&] { store->SetInt("Gems", store->GetInt("Gems") + 100); });
    EXPECT_EQ(store->GetInt("Gems"), 105);
    // Not yet in the file: another reader still sees the store as it was.
    EXPECT_EQ(Query(path, "SELECT count(*) FROM prefs WHERE key = 'Level'"),
              std::vector<std::string>{"0"});
  });
  EXPECT_EQ(commits, 2);
  EXPECT_EQ(Query(path, "SELECT key || '=' || value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"Gems=105", "Level=2"}));
  EXPECT_TRUE(lines.lines.empty());
}

// The third write is refused after two have succeeded, and those two must be undone with it: Level
// goes back to 1 and Gems to 5. The listener stays silent, and the failure gives one log line that
// names the key.
TEST_F(SettingsStoreTest, ATransactionWithAFailedWriteLeavesTheStoreAsItWas) {
  auto store = OpenStore();
  store->SetInt("Level", 1);
  store->SetInt("Gems", 5);
  RefuseWritesOf(path, "sublevelpassedcount");
  int commits = 0;
  store->SetCommitListener([&] { ++commits; });
  store->Transaction([&] {
    store->SetInt("Level", 2);
    store->SetInt("Gems", 105);
    store->SetInt("sublevelpassedcount", 1);
  });
  EXPECT_EQ(commits, 0);
  EXPECT_EQ(store->GetInt("Level"), 1);
  EXPECT_EQ(store->GetInt("Gems"), 5);
  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_NE(lines.lines[0].text.find("could not save \"sublevelpassedcount\""), std::string::npos)
      << lines.lines[0].text;
  // The store goes on: the next transaction commits.
  store->Transaction([&] { store->SetInt("Level", 3); });
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(OpenStore()->GetInt("Level"), 3);
}

// The inner transaction has ended normally when the outer one throws, yet its Level of 2 is undone
// too. The write afterwards, read through a second store, shows that no transaction was left open.
TEST_F(SettingsStoreTest, AnExceptionInsideATransactionUndoesItAndIsPassedOn) {
  auto store = OpenStore();
  store->SetInt("Level", 1);
  EXPECT_THROW(store->Transaction([&] {
    store->Transaction([&] { store->SetInt("Level", 2); });
    throw std::runtime_error("stop");
  }),
               std::runtime_error);
  EXPECT_EQ(store->GetInt("Level"), 1);
  store->SetInt("Gems", 1);
  EXPECT_EQ(OpenStore()->GetInt("Gems"), 1);
}

// Each round writes three values derived from the same number, so a mix of two rounds can be
// recognised whatever moment the kill hits.
TEST_F(SettingsStoreTest, AKillNeverLeavesHalfATransaction) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SettingsStore::Open(path);
    for (std::int32_t i = 1;; ++i)
      store->Transaction([&] {
        store->SetInt("Level", i);
        store->SetInt("Gems", i * 100);
        store->SetString("skinids", std::to_string(i));
      });
  }
  // Long enough for thousands of transactions and several checkpoints.
  while (Query(path, "SELECT value FROM prefs WHERE key = 'Level'").empty() ||
         std::stoi(Query(path, "SELECT value FROM prefs WHERE key = 'Level'")[0]) < 2000)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = OpenStore();
  // The exact round is unknown, so the other two values are judged against this one: a Level of
  // 2345 needs Gems 234500 and skinids "2345".
  const std::int32_t level = store->GetInt("Level");
  EXPECT_GE(level, 2000);
  EXPECT_EQ(store->GetInt("Gems"), level * 100);
  EXPECT_EQ(store->GetString("skinids"), std::to_string(level));
}

// A run killed after `writes` writes of "Level": its log stays beside the file, with no
// checkpoint since the store opened.
void KilledAfterWrites(const std::string& path, int first, int writes) {
  // The child writes the numbers from `first` to first + writes - 1 under a policy whose limits it
  // does not reach, which keeps them in the log.
  const pid_t child = fork();
  if (child == 0) {
    CheckpointPolicy never{1'000'000, std::chrono::hours(24), std::int64_t{1} << 40,
                           std::int64_t{1} << 40};
    auto store = SettingsStore::Open(path, nullptr, never);
    for (int i = 0; i < writes; ++i) store->SetInt("Level", first + i);
    _exit(0);  // no close, no checkpoint: as a kill
  }
  int status = 0;
  // The files must not be touched by the caller until the child is gone and its locks are
  // released.
  waitpid(child, &status, 0);
}

// Answers the path of the log that was set aside, or "" unless there is exactly one line and it
// has the expected wording. The 11 is the length of "kept it as "; the path runs to the next
// space, so it must not contain one.
std::string StrayLogIn(const MemoryLogSink& lines) {
  if (lines.lines.size() != 1) return "";
  const std::string& text = lines.lines[0].text;
  const std::size_t start = text.find("kept it as ");
  if (text.find("was not written on") == std::string::npos || start == std::string::npos) return "";
  return text.substr(start + 11, text.find(' ', start + 11) - start - 11);
}

// The first killed run writes 4 to 8, and its log belongs to the file, so the next open answers 8.
// The second writes 9 to 13, but then the older file is put back under its log; applying that log
// would mix pages of two histories, so the store must answer the backup's 3.
TEST_F(SettingsStoreTest, ARestoredBackupBesideALaterLogOpensAsTheBackupWithTheLogSetAside) {
  OpenStore()->SetInt("Level", 3);
  // The temporary store has closed by now, so the main file alone is a complete backup.
  const std::string backup = ReadBytes(path);
  KilledAfterWrites(path, 4, 5);
  ASSERT_TRUE(fs::exists(path + "-wal"));
  EXPECT_EQ(OpenStore()->GetInt("Level"), 8) << "the log is this file's own, and applied";
  EXPECT_TRUE(lines.lines.empty());

  KilledAfterWrites(path, 9, 5);
  const std::string killedRunLog = ReadBytes(path + "-wal");
  WriteBytes(path, backup);  // the player restores the backup; the log of the killed run stays

  auto store = OpenStore();
  const std::string aside = StrayLogIn(lines);
  ASSERT_FALSE(aside.empty()) << (lines.lines.empty() ? "no line" : lines.lines[0].text);
  EXPECT_EQ(ReadBytes(aside), killedRunLog);
  EXPECT_EQ(store->GetInt("Level"), 3);
  store->SetInt("Gems", 5);
  store.reset();
  EXPECT_EQ(Query(path, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  // Level from the backup and Gems written since: the new write went into a sound store.
  EXPECT_EQ(Query(path, "SELECT count(*) FROM prefs"), std::vector<std::string>{"2"});
}

// The log holds Level 51 to 53 of another database. Were it applied here, that store's pages would
// replace this one's, so the answer must stay 2.
TEST_F(SettingsStoreTest, ALogCopiedFromAnotherStoreIsSetAside) {
  const std::string other = dir.File("other.db");
  OpenStore()->SetInt("Level", 2);
  SettingsStore::Open(other)->SetInt("Level", 50);
  KilledAfterWrites(other, 51, 3);
  fs::copy_file(other + "-wal", path + "-wal");

  auto store = OpenStore();
  EXPECT_FALSE(StrayLogIn(lines).empty())
      << (lines.lines.empty() ? "no line" : lines.lines[0].text);
  EXPECT_EQ(store->GetInt("Level"), 2);
}

// A file that is not a usable store.
struct BadFile {
  const char* name;
  // A plain function pointer, which both a named function and a lambda without captures can fill.
  void (*make)(const std::string& path);
  // Lets the test framework print a case by its name instead of its raw bytes.
  friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }
};

// Starts from a fixed number, so a failure can be repeated with the same bytes. The unsigned
// arithmetic wraps at 2^32, and the top byte is taken because the low bits of such a generator
// repeat after short cycles.
std::string SomeRandomBytes() {
  std::string bytes;
  std::uint32_t state = 12345;
  for (int i = 0; i < 8192; ++i) {
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>(state >> 24));
  }
  return bytes;
}

// The store is closed before the cut, so its contents are in the main file. The 400 values alone
// take 40,000 bytes, so half the file lacks pages that its header still counts.
void MakeTruncatedStore(const std::string& path) {
  {
    auto store = SettingsStore::Open(path);
    for (int i = 0; i < 400; ++i)
      store->SetString("key" + std::to_string(i), std::string(100, 'x'));
  }
  fs::resize_file(path, fs::file_size(path) / 2);
}

const BadFile kDamagedFiles[] = {
    {"RandomBytes", [](const std::string& path) { WriteBytes(path, SomeRandomBytes()); }},
    {"TextFile", [](const std::string& path) { WriteBytes(path, "Level=12\nGems=300\n"); }},
    {"TruncatedStore", MakeTruncatedStore},
    {"PrefsOfAnotherShape",
     [](const std::string& path) {
       // This one is a valid database, but its key column is no primary key, so it fails by its
       // table's shape and not by its bytes.
       Query(path,
             "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('Level','3')");
     }},
};

class DamagedStoreFile : public SettingsStoreTest, public ::testing::WithParamInterface<BadFile> {};

// The junk log is added to every case, since a log left behind would sit beside the fresh store's
// file. Both must move together, with their bytes unchanged, and one Error line must say where to.
TEST_P(DamagedStoreFile, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
  GetParam().make(path);
  WriteBytes(path + "-wal", "not a log either");
  // Read before the store opens, because afterwards a fresh file stands at this path.
  const std::string original = ReadBytes(path);

  auto store = OpenStore();

  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_EQ(lines.lines[0].level, LogLevel::Error);
  const std::string& text = lines.lines[0].text;
  EXPECT_NE(text.find("is damaged"), std::string::npos) << text;
  const std::size_t start = text.find(path + ".damaged-");
  ASSERT_NE(start, std::string::npos) << text;
  const std::string aside = text.substr(start, text.find(' ', start) - start);
  EXPECT_EQ(ReadBytes(aside), original);
  EXPECT_EQ(ReadBytes(aside + "-wal"), "not a log either");
  // The fresh store may have a log of its own under this name, so what is ruled out is the old
  // content and not the file.
  EXPECT_FALSE(fs::exists(path + "-wal") && ReadBytes(path + "-wal") == "not a log either");

  EXPECT_EQ(store->Path(), path);
  EXPECT_EQ(store->GetInt("Level", 1), 1);
  store->SetInt("Level", 5);
  store.reset();
  EXPECT_EQ(OpenStore()->GetInt("Level", 1), 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreFile, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& kind) { return std::string(kind.param.name); });

// Rewrites `from` as `to` (of the same length) in the page of the store's key index: the table
// still says one thing, the index another, which only a full integrity check notices.
void BreakTheKeyIndex(const std::string& path, const std::string& from, const std::string& to) {
  // The primary key gives the table an automatic index, whose root page is looked up here. The
  // store must be closed and small enough for the index to fit in that one page.
  const int page =
      std::stoi(Query(path, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'").at(0));
  const int pageSize = std::stoi(Query(path, "PRAGMA page_size").at(0));
  std::string bytes = ReadBytes(path);
  // SQLite numbers its pages from 1: with pages of 4096 bytes, page 3 starts at byte 8192.
  const std::size_t start = static_cast<std::size_t>(page - 1) * pageSize;
  const std::size_t at = bytes.find(from, start);
  // Also catches text that was not found, since npos is larger than any offset.
  ASSERT_LT(at, start + pageSize);
  bytes.replace(at, from.size(), to);
  WriteBytes(path, bytes);
}

// The table still holds "Level" while its index says "Lxvel". The first check shows that
// quick_check passes such a file, so opening has to look deeper, and then rebuild from the 3 rows
// of the table.
TEST_F(SettingsStoreTest, AStoreWithABrokenIndexIsKeptAsideAndRebuiltFromWhatCanBeRead) {
  {
    auto store = OpenStore();
    store->SetInt("Level", 7);
    store->SetInt("Gems", 300);
    store->SetString("skinids", "AQAAAAABAAAA");
  }
  BreakTheKeyIndex(path, "Level", "Lxvel");
  ASSERT_EQ(Query(path, "PRAGMA quick_check"), std::vector<std::string>{"ok"})
      << "the quick check misses it";

  auto store = OpenStore();
  ASSERT_EQ(lines.lines.size(), 1u);
  const std::string& text = lines.lines[0].text;
  EXPECT_NE(text.find("is damaged"), std::string::npos) << text;
  EXPECT_NE(text.find("with the 3 entries that could be read"), std::string::npos) << text;
  EXPECT_EQ(store->GetInt("Level"), 7);
  EXPECT_EQ(store->GetInt("Gems"), 300);
  EXPECT_EQ(store->GetString("skinids"), "AQAAAAABAAAA");
  // With a broken index this write would not find the existing row and could add a second one.
  store->SetInt("Level", 8);
  store.reset();
  EXPECT_EQ(Query(path, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  EXPECT_EQ(Query(path, "SELECT value FROM prefs WHERE key = 'Level'"),
            std::vector<std::string>{"8"})
      << "one row per key";
}

// A location where no file can be kept: the game runs on a store in memory.
void ExpectRunsInMemory(SettingsStore& store, const MemoryLogSink& lines) {
  // The single line tells that the values will not be kept, and the empty path marks a store
  // without a file. Reading and writing must work all the same.
  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_NE(lines.lines[0].text.find("in memory"), std::string::npos) << lines.lines[0].text;
  EXPECT_EQ(store.Path(), "");
  store.SetInt("Level", 4);
  EXPECT_EQ(store.GetInt("Level"), 4);
}

// The directory must be neither replaced nor moved aside as a damaged store would be.
TEST_F(SettingsStoreTest, ADirectoryAtThePathRunsInMemoryAndIsLeftAlone) {
  fs::create_directory(path);
  WriteBytes(path + "/inside", "kept");
  auto store = OpenStore();
  ExpectRunsInMemory(*store, lines);
  EXPECT_EQ(ReadBytes(path + "/inside"), "kept");
}

// The parent "data" is a file, so no folder can be made there; the store must not remove it to
// make room.
TEST_F(SettingsStoreTest, AFileWhereTheFolderShouldBeRunsInMemory) {
  WriteBytes(dir.File("data"), "a file");
  path = dir.File("data/progress.db");
  auto store = OpenStore();
  ExpectRunsInMemory(*store, lines);
  EXPECT_EQ(ReadBytes(dir.File("data")), "a file");
}

// Neither "a" nor "b" exists beforehand. The second open reads the value back, which a fallback to
// memory could not do.
TEST_F(SettingsStoreTest, MissingFoldersAreCreated) {
  path = dir.File("a/b/progress.db");
  OpenStore()->SetInt("Level", 2);
  EXPECT_EQ(OpenStore()->GetInt("Level"), 2);
  EXPECT_TRUE(lines.lines.empty());
}

TEST_F(SettingsStoreTest, AFolderWhereNoFileCanBeMadeRunsInMemory) {
  // The kernel's folder of this process: there, nobody creates a file, root included.
  path = "/proc/self/progress.db";
  auto store = OpenStore();
  ExpectRunsInMemory(*store, lines);
  EXPECT_NE(lines.lines[0].text.find("cannot use /proc/self/progress.db"), std::string::npos)
      << lines.lines[0].text;
}

// Checkpoint has no file to write to here and must leave the values as they are.
TEST(SettingsStoreInMemory, KeepsValuesForItsLifetime) {
  auto store = SettingsStore::InMemory();
  store->SetInt("Level", 9);
  store->SetString("skinids", "AQ==");
  store->Checkpoint();
  EXPECT_EQ(store->GetInt("Level"), 9);
  EXPECT_EQ(store->GetString("skinids"), "AQ==");
  EXPECT_EQ(store->Path(), "");
}

}  // namespace
}  // namespace swish
