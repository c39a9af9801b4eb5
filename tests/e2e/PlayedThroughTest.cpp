// The game played end to end by the bot, through the real program on a fresh data folder, and
// read back as it is left on the player's machine: the store through SQL, the analytics file,
// the level lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "content/shop/ShopCatalogue.h"
#include "game/progress/IntArrayPrefs.h"
#include "platform/services/SettingsStore.h"
#include "tests/e2e/PlayedRun.h"

namespace swish::testing {
namespace {

// Long enough for any level the bot plays, short enough to stop a run that hangs.
const std::string kSecondsPerLevel = "240";

// The monkey's length, sized to keep the suite within minutes on two cores. A gesture takes
// about 2.5 frames; 10^5 gestures (250,000 frames) take about a minute in the optimised build
// and over twenty minutes under the sanitizers, so the suite runs fewer, and the long monkeys
// are run by hand (README).
#if defined(__SANITIZE_ADDRESS__)
const std::string kMonkeyGestures = "4000";
#else
const std::string kMonkeyGestures = "20000";
#endif

struct LevelLine {
  int level;
  std::string kind, result;
  int environment, score, coins;
};

std::vector<LevelLine> ParseLevels(const std::vector<std::string>& lines) {
  static const std::regex form(
      R"(level (\d+) (race|duel) environment (\d+): (passed|lost|left), score (\d+), coins (\d+))");
  std::vector<LevelLine> levels;
  for (const std::string& line : lines) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(line, m, form)) << line;
    if (m.empty()) continue;
    levels.push_back(
        {std::stoi(m[1]), m[2], m[4], std::stoi(m[3]), std::stoi(m[5]), std::stoi(m[6])});
  }
  return levels;
}

int Pref(const std::map<std::string, std::string>& prefs, const std::string& key, int missing) {
  const auto it = prefs.find(key);
  return it == prefs.end() ? missing : std::stoi(it->second);
}

int Count(const std::vector<std::string>& events, const std::string& piece) {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
    return e.find(piece) != std::string::npos;
  }));
}

// What the bot paid for everything it owns beyond the free first outfit and ball skin.
int Spent(const std::string& dbPath) {
  const std::unique_ptr<SettingsStore> store = SettingsStore::Open(dbPath);
  int spent = 0;
  const std::vector<Outfit> outfits = MakeOutfits();
  for (int id : int_array::Read(*store, nullptr, "skinids"))
    if (id > 0 && id < static_cast<int>(outfits.size())) spent += outfits[id].price;
  const std::vector<BallSkin> skins = MakeBallSkins();
  for (int id : int_array::Read(*store, nullptr, "fruitids"))
    if (id > 0 && id < static_cast<int>(skins.size())) spent += skins[id].price;
  return spent;
}

// Nine levels from a fresh store, one launch of the program each, as a player comes back: the
// cycle of race, race, duel three times, and the store after each level.
TEST(PlayedThrough, NineLevelsAtFullSkillRunTheCycleThreeTimes) {
  TempDir dir;
  std::vector<LevelLine> played;
  std::vector<std::string> output;
  for (int k = 1; k <= 9; ++k) {
    const PlayedRun run(
        dir,
        {"--autoplay", "--seed", std::to_string(k), "--levels", "1", "--seconds", kSecondsPerLevel},
        "data");
    ASSERT_EQ(run.run.exitCode, 0) << run.run.output;
    const std::vector<LevelLine> levels = ParseLevels(run.Levels());
    ASSERT_EQ(levels.size(), 1u) << run.run.output;
    const LevelLine& level = levels[0];
    const bool duel = k % 3 == 0;
    EXPECT_EQ(level.level, k);
    EXPECT_EQ(level.kind, duel ? "duel" : "race") << "level " << k;
    EXPECT_EQ(level.result, "passed") << run.run.output;
    EXPECT_EQ(level.environment, (k - 1) / 3 + 1) << "level " << k;
    played.push_back(level);

    const std::map<std::string, std::string> prefs = run.Prefs();
    EXPECT_EQ(Pref(prefs, "Level", 1), k + 1);
    EXPECT_EQ(Pref(prefs, "sublevelpassedcount", 0), (k - 1) % 3 + 1) << "after level " << k;
    EXPECT_EQ(Pref(prefs, "isversusmode", 0), k % 3 == 2 ? 1 : 0) << "after level " << k;
    EXPECT_EQ(Pref(prefs, "exteriorindex", 1), k / 3 + 1) << "after level " << k;
  }

  const PlayedRun last(dir, {"--frames", "1"}, "data");
  const std::map<std::string, std::string> prefs = last.Prefs();
  EXPECT_EQ(Pref(prefs, "Level", 1), 10);
  EXPECT_EQ(Pref(prefs, "exteriorindex", 1), 4);
  // Three coin rows were laid, one in the second race of each cycle; eleven coins a row, laid
  // once for each of the four segments.
  const int collected = Pref(prefs, "Gems", 0) - 900 + Spent(last.data + "/progress.db");
  EXPECT_GE(collected, 0) << "the nine rewards and the coins, less the purchases";
  EXPECT_LE(collected, 3 * 11 * 4);
  int best = 0;
  for (const LevelLine& level : played) best = std::max(best, level.score);
  EXPECT_EQ(Pref(prefs, "High Score", 0), best);

  const std::vector<std::string> events = last.Events();
  EXPECT_EQ(Count(events, "\"level_started\""), 9);
  EXPECT_EQ(Count(events, "\"level_finished\",\"completed\":true"), 6) << "one per race";
  EXPECT_EQ(Count(events, "\"completed\":false"), 0);
  EXPECT_EQ(Count(events, "\"progression_completed\""), 3) << "one per won duel";
}

TEST(PlayedThrough, ALostRaceLeavesTheProgressAsItWas) {
  TempDir dir;
  const PlayedRun run(dir, {"--autoplay", "--skill", "0", "--seed", "1", "--levels", "1",
                            "--seconds", kSecondsPerLevel});
  ASSERT_EQ(run.run.exitCode, 0) << run.run.output;
  const std::vector<LevelLine> levels = ParseLevels(run.Levels());
  ASSERT_EQ(levels.size(), 1u) << run.run.output;
  EXPECT_EQ(levels[0].result, "lost") << run.run.output;
  const std::map<std::string, std::string> prefs = run.Prefs();
  EXPECT_EQ(Pref(prefs, "Level", 1), 1);
  EXPECT_EQ(Pref(prefs, "sublevelpassedcount", 0), 0);
  EXPECT_EQ(Pref(prefs, "Gems", 0), 0);
  EXPECT_EQ(Count(run.Events(), "\"completed\":false"), 1);

  const PlayedRun again(
      dir, {"--autoplay", "--seed", "4", "--levels", "1", "--seconds", kSecondsPerLevel}, "run");
  const std::vector<LevelLine> next = ParseLevels(again.Levels());
  ASSERT_EQ(next.size(), 1u) << again.run.output;
  EXPECT_EQ(next[0].level, 1) << "the same level is offered again";
  EXPECT_EQ(next[0].kind, "race");
}

// Struck twice in the first level: the bot revives the first time and plays on, and goes back
// to the menu the second time; the menu offers the same level, rebuilt, and the bot passes it.
TEST(PlayedThrough, AKnockDownRevivesThenASecondGoesBackToTheMenu) {
  TempDir dir;
  const PlayedRun run(dir, {"--autoplay", "--seed", "2", "--knock-down-at", "2,9", "--levels", "2",
                            "--seconds", kSecondsPerLevel});
  ASSERT_EQ(run.run.exitCode, 0) << run.run.output;
  const std::vector<LevelLine> levels = ParseLevels(run.Levels());
  ASSERT_EQ(levels.size(), 2u) << run.run.output;
  EXPECT_EQ(levels[0].level, 1);
  EXPECT_EQ(levels[0].result, "left") << run.run.output;
  EXPECT_GT(levels[0].score, 0) << "the revived race went on and the bot scored";
  EXPECT_EQ(levels[1].level, 1) << "back at the menu the same level is offered";
  EXPECT_EQ(levels[1].result, "passed") << run.run.output;

  const std::vector<std::string> events = run.Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_NE(events[0].find("\"level_started\",\"level\":\"00001\""), std::string::npos);
  EXPECT_NE(events[1].find("\"level_started\",\"level\":\"00001\""), std::string::npos)
      << "a knock-down sends no level end";
  EXPECT_EQ(Pref(run.Prefs(), "Level", 1), 2);
}

TEST(PlayedThrough, ABotRunReplaysTheSameGame) {
  TempDir dir;
  const std::string recording = dir.File("bot.rec");
  const PlayedRun recorded(dir,
                           {"--autoplay", "--skill", "0.7", "--seed", "9", "--levels", "2",
                            "--seconds", kSecondsPerLevel, "--record", recording},
                           "recorded");
  ASSERT_EQ(recorded.run.exitCode, 0) << recorded.run.output;
  ASSERT_EQ(recorded.Levels().size(), 2u) << recorded.run.output;
  for (const char* folder : {"first", "second"}) {
    const PlayedRun replayed(dir, {"--replay", recording}, folder);
    ASSERT_EQ(replayed.run.exitCode, 0) << replayed.run.output;
    EXPECT_EQ(replayed.run.output, recorded.run.output);
    EXPECT_EQ(replayed.Events(), recorded.Events());
    EXPECT_EQ(replayed.Prefs(), recorded.Prefs());
  }
}

// Random taps, holds, drags, fingers and text over every screen, with the game's rules checked
// after every frame; under the sanitizers too, where any report ends the run.
TEST(PlayedThrough, AMonkeyBreaksNoRule) {
  TempDir dir;
  const PlayedRun run(dir, {"--monkey", kMonkeyGestures, "--seed", "1"});
  EXPECT_EQ(run.run.exitCode, 0) << run.run.output.substr(
      run.run.output.size() > 4000 ? run.run.output.size() - 4000 : 0);
  EXPECT_NE(run.run.output.find("no rule broke"), std::string::npos);
  EXPECT_GE(ParseLevels(run.Levels()).size(), 2u) << "the monkey gets into levels and out again";
}

}  // namespace
}  // namespace swish::testing
