// A kill at any write of a change of progress leaves the store before the change or after it:
// each change is played in a child process that ends just before its Nth write to the files,
// for every N until the change completes, and the store is then opened as the next launch would.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/progress/FruitShopManager.h"
#include "game/progress/KnifeShopManager.h"
#include "tests/game/MatchFixture.h"
#include "tests/support/CuttingVfs.h"

namespace swish {
namespace {

namespace fs = std::filesystem;
using testing::MatchFixture;

// The match fixture outside a test of its own, for the child process.
class Match : public MatchFixture {
 public:
  void TestBody() override {}
  using MatchFixture::data;
  using MatchFixture::manager;
  using MatchFixture::services;
  using MatchFixture::StartScene;
};

// Every row of the store as key=value, values quoted by SQLite (text in quotes).
std::vector<std::string> Rows(const std::string& path) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    sqlite3_exec(
        db, "SELECT key || '=' || quote(value) FROM prefs ORDER BY key",
        [](void* out, int, char** values, char**) {
          static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
          return 0;
        },
        &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + " ";
  return text;
}

struct Change {
  const char* name;
  std::function<void(Match&)> prepare;  // the progress before, and the screen the change is made on
  std::function<void(Match&)> make;     // the change itself
  std::vector<std::string> after;       // the rows it leaves, the untouched ones included
  friend void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }
};

struct Outcome {
  bool cut = false;
  std::vector<std::string> rows;
};

// Plays `change` in a child cut before write `cut` of the change (never when negative).
Outcome Play(const Change& change, long cut) {
  int path[2];
  EXPECT_EQ(pipe(path), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(path[0]);
    testing::cutting_vfs::Install();
    auto* match = new Match;  // never destroyed: the process ends as a kill would end it
    change.prepare(*match);
    const std::string store = match->services.StorePath();
    if (write(path[1], store.data(), store.size()) != static_cast<ssize_t>(store.size())) _exit(1);
    close(path[1]);
    if (cut >= 0) testing::cutting_vfs::CutAfter(cut);
    change.make(*match);
    _exit(0);
  }
  close(path[1]);
  std::string store;
  char buffer[512];
  for (ssize_t n; (n = read(path[0], buffer, sizeof buffer)) > 0;) store.append(buffer, n);
  close(path[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Outcome outcome;
  EXPECT_TRUE(WIFEXITED(status)) << "child status " << status;
  outcome.cut = WIFEXITED(status) && WEXITSTATUS(status) == testing::cutting_vfs::kCutExitCode;
  EXPECT_TRUE(outcome.cut || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
      << "child status " << status;
  EXPECT_FALSE(store.empty());
  if (store.empty()) return outcome;
  outcome.rows = Rows(store);
  std::error_code ignored;
  fs::remove_all(fs::path(store).parent_path(), ignored);
  return outcome;
}

void StartLevel(Match& m, int level, int subLevels, int environment, bool duel) {
  m.data->SetLevel(level);
  m.data->SetGemCount(40);
  m.data->SetScore(1000);
  m.data->SetSubLevelPassedCount(subLevels);
  m.data->SetExteriorLoadIndex(environment);
  m.data->SetVersusMode(duel ? 1 : 0);
  m.StartScene();
  m.manager->ShowTutorial();
}

void OpenShops(Match& m) {
  m.manager->setup.knifeShopManager->setup.skinPrices = {0, 250};
  m.manager->setup.fruitShopManager->setup.skinPrices = {0, 120};
  m.data->SetGemCount(300);
  m.StartScene();
}

const Change kChanges[] = {
    {"ASecondRacePassed",
     [](Match& m) {
       StartLevel(m, 7, 1, 2, false);
       m.manager->AddScore(1200);
     },
     [](Match& m) { m.manager->LevelPassed(); },
     {"FIRSTTIMEOPENINGFRUIT=0", "FIRSTTIMEOPENINGKNIFE=0", "Gems=140", "High Score=1200",
      "Level=8", "Taptic=1", "exteriorindex=2", "fruitids='AQAAAAA='", "isversusmode=1",
      "skinids='AQAAAAA='", "sublevelpassedcount=2"}},
    {"ADuelWon",
     [](Match& m) {
       StartLevel(m, 9, 2, 5, true);
       for (int i = 0; i < 3; ++i) m.manager->AddBossFightPlayerScore();
     },
     [](Match& m) { m.manager->CheckIfLevelPassed(); },
     {"FIRSTTIMEOPENINGFRUIT=0", "FIRSTTIMEOPENINGKNIFE=0", "Gems=140", "High Score=1000",
      "Level=10", "Taptic=1", "exteriorindex=1", "fruitids='AQAAAAA='", "isversusmode=0",
      "skinids='AQAAAAA='", "sublevelpassedcount=3"}},
    {"AnOutfitBought",
     OpenShops,
     [](Match& m) { m.manager->setup.knifeShopManager->OnSkinButtonClick(1); },
     {"FIRSTTIMEOPENINGFRUIT=0", "FIRSTTIMEOPENINGKNIFE=0", "Gems=50", "Taptic=1",
      "currentskinid=1", "fruitids='AQAAAAA='", "skinids='AQAAAAABAAAA'"}},
    {"ABallSkinBought",
     OpenShops,
     [](Match& m) { m.manager->setup.fruitShopManager->OnSkinButtonClick(1); },
     {"FIRSTTIMEOPENINGFRUIT=0", "FIRSTTIMEOPENINGKNIFE=0", "Gems=180", "Taptic=1",
      "currentfruitid=1", "fruitids='AQAAAAABAAAA'", "skinids='AQAAAAA='"}},
};

class ProgressCut : public ::testing::TestWithParam<Change> {};

TEST_P(ProgressCut, AKillAtAnyWriteLeavesTheStoreBeforeOrAfterTheChange) {
  const Change& change = GetParam();
  const Outcome whole = Play(change, -1);
  ASSERT_FALSE(whole.cut);
  EXPECT_EQ(whole.rows, change.after) << Joined(whole.rows);
  const Outcome before = Play(change, 0);
  ASSERT_TRUE(before.cut) << "the change writes nothing";
  ASSERT_NE(before.rows, whole.rows);

  long cut = 1;
  for (; cut < 500; ++cut) {
    const Outcome outcome = Play(change, cut);
    if (!outcome.cut) break;
    EXPECT_TRUE(outcome.rows == before.rows || outcome.rows == whole.rows)
        << "cut before write " << cut << ": " << Joined(outcome.rows);
  }
  EXPECT_LT(cut, 500);
  EXPECT_GE(cut, 2) << "a change is saved in more than one write";
}

INSTANTIATE_TEST_SUITE_P(Changes, ProgressCut, ::testing::ValuesIn(kChanges),
                         [](const auto& change) { return std::string(change.param.name); });

}  // namespace
}  // namespace swish
