// The real game killed just after a level is passed, and at moments through the win animation
// that follows, then started again on the same data folder: the cycle of two races and a duel
// goes on as if nothing had happened, and the store holds each passed level whole.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "tests/e2e/PlayedRun.h"
#include "tests/support/RunningProgram.h"

namespace swish {
namespace {

int Pref(const std::map<std::string, std::string>& prefs, const std::string& key, int missing) {
  const auto it = prefs.find(key);
  return it == prefs.end() ? missing : std::stoi(it->second);
}

TEST(KilledRun, AKillAfterALevelIsPassedKeepsTheCycleOfTwoRacesAndADuel) {
  testing::TempDir dir;
  const std::string data = dir.File("data");
  // Real time after a passed line before the kill: at once, and on through the three seconds of
  // game time before the level-passed panel (a headless run goes much faster than real time).
  const int delaysMs[] = {0, 1, 3, 8, 20, 50};
  int level = 1;  // the next level to play, as stored
  for (int run = 0; level < 10 && run < 30; ++run) {
    testing::RunningProgram game({"--headless", "--autoplay", "--seed", std::to_string(run + 1),
                                  "--seconds", "3600", "--data-dir", data});
    ASSERT_NE(game.WaitForLine("level ").find(": passed"), std::string::npos) << game.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(delaysMs[run % 6]));
    game.Kill();
    game.WaitForLine("\n", 1.0);  // what it printed before the kill

    // Every level played, in every run, is of the kind its number calls for.
    for (const std::string& line : testing::LinesStarting(game.output(), "level ")) {
      const int number = std::stoi(line.substr(6));
      EXPECT_NE(line.find(number % 3 == 0 ? " duel " : " race "), std::string::npos) << line;
      EXPECT_NE(line.find("environment " + std::to_string((number - 1) / 3 + 1)), std::string::npos)
          << line;
    }
    // And the store holds the cycle as it stands after the last level passed, whole.
    const auto prefs = testing::StoredPrefs(data + "/progress.db");
    level = Pref(prefs, "Level", 1);
    ASSERT_GT(level, 1) << game.output();
    const int passed = level - 1;
    EXPECT_EQ(Pref(prefs, "sublevelpassedcount", 0), (passed - 1) % 3 + 1) << "level " << level;
    EXPECT_EQ(Pref(prefs, "isversusmode", 0), level % 3 == 0 ? 1 : 0) << "level " << level;
    EXPECT_EQ(Pref(prefs, "exteriorindex", 1), passed / 3 % 5 + 1) << "level " << level;
  }
  EXPECT_GE(level, 10);
}

}  // namespace
}  // namespace swish
