/*
 * Plays the match flow from menu to race or duel and back, and checks what the player would see
 * and what is stored. A test writes level, mode and coins into the saved data, enters the menu,
 * calls the manager, then advances simulated time to catch the delayed canvases. Data has to be
 * set before the menu is entered, because the level is built there. Results are read from
 * canvases, labels, the manager's static flags, the saved data and the analytics lines. The
 * knock-down tests add a thrown figure whose body and collider exist only after the first fall.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/MatchFixture.h"
#include "tests/game/StoredPrefs.h"

namespace swish {
namespace {

using ::testing::ElementsAre;
using testing::MatchFixture;

// Lines are compared whole, so key order and the padding of the level to five digits count: level
// 7 is "00007".
const std::string kStarted7 = R"({"event":"level_started","level":"00007"})";
// The score here is not the player's points: the race below that expects this line ends with 450
// points on its label.
const std::string kPassed7 =
    R"({"event":"level_finished","completed":true,"score":100.0,"level":"00007"})";
// A lost duel is expected to log this same line; only a won duel has an event of its own.
const std::string kLost7 =
    R"({"event":"level_finished","completed":false,"score":0.0,"level":"00007"})";
const std::string kDuelWon7 =
    R"({"event":"progression_completed","version":"1.4.2","level":"00007"})";

// Entering a level twice in one test takes different calls from entering it once, and the class
// hides that difference so a test can play several levels in a row.
class GameManagerTest : public MatchFixture {
 protected:
  // A stored level 7 (no tutorial), as a race or as a duel, started from the menu: at scene
  // start the first time, after a fresh level build behind the menu later on.
  void StartLevel7(bool duel) {
    // Both branches below build from the stored level and mode, so these two writes must come
    // first.
    data->SetLevel(7);
    data->SetVersusMode(duel ? 1 : 0);
    // The scene can be started once per test; later levels go through the menu, which builds anew.
    if (started_) {
      manager->GoToMenuUI();
    } else {
      StartScene();
      started_ = true;
    }
    // Level 7 is above the tutorial levels 1 and 2, so this call starts play at once.
    manager->ShowTutorial();
  }

  // The analytics lines after the first `skip`.
  std::vector<std::string> EventsAfter(std::size_t skip) const {
    // A copy of the log, so erasing from it leaves the recorded events in place for later checks.
    std::vector<std::string> events = services.Events();
    // `skip` must not exceed the number of events logged so far; callers pass a count taken
    // earlier in the same test.
    events.erase(events.begin(), events.begin() + static_cast<long>(skip));
    return events;
  }

 private:
  // Each test gets a new fixture object, so this is false again at the start of the next test.
  bool started_ = false;
};

TEST_F(GameManagerTest, SceneStartShowsTheMenuAndLoadsTheDuelFlag) {
  // A rate other than 60 beforehand, so that reading 60 afterwards proves the scene start set it.
  fixture.scene.time().SetTargetFrameRate(30);
  data->SetGemCount(12345);
  data->SetVersusMode(1);
  StartScene();
  EXPECT_EQ(fixture.scene.time().TargetFrameRate(), 60);
  EXPECT_TRUE(Shown(manager->setup.menuCanvas));
  EXPECT_TRUE(Shown(manager->setup.coinCanvas));
  EXPECT_FALSE(Shown(manager->setup.gameCanvas1));
  // The menu writes the label in capitals; a running level writes "Level 1" instead.
  EXPECT_EQ(Label(manager->setup.gameCanvasLevelText), "LEVEL 1");
  EXPECT_EQ(Label(manager->setup.gemCountText), "12.3K");
  EXPECT_TRUE(GameManager::isVersusMode);
  EXPECT_FALSE(GameManager::gameStarted);
}

// Below 10,000 the number is grouped in full. From there it is shown in thousands with at most one
// rounded decimal: 99999 is 99.999 thousand and becomes "100K". Larger amounts drop the rest:
// 1234567 gives "1,234K", not 1,235K. From the tens of millions the unit is KK.
TEST_F(GameManagerTest, TheCoinLabelUsesTheCompactFormat) {
  StartScene();
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {9999, "9,999"},
      {10000, "10K"},
      {12345, "12.3K"},
      {99999, "100K"},
      {100000, "100K"},
      {1234567, "1,234K"},
      {12345678, "12.3KK"},
      {INT_MAX, "2,147KK"},
  };
  for (const auto& [coins, text] : cases) {
    data->SetGemCount(coins);
    // Entering the menu refreshes the label; setting the count alone is not relied on.
    manager->GoToMenuUI();
    EXPECT_EQ(Label(manager->setup.gemCountText), text) << coins;
  }
}

TEST_F(GameManagerTest, LevelsOneAndTwoShowTheTutorialFirst) {
  StartScene();
  // Level 3 is the first without a tutorial, so the loop crosses the boundary.
  for (const int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    data->SetLevel(level);
    manager->ShowTutorial();
    const bool tutorial = level <= 2;
    EXPECT_EQ(Shown(manager->setup.tutorialCanvas), tutorial);
    EXPECT_EQ(GameManager::gameStarted, !tutorial);
    EXPECT_EQ(Shown(manager->setup.gameCanvas1), !tutorial);
    if (tutorial) {
      manager->StartGame();  // the tutorial's control
      EXPECT_FALSE(Shown(manager->setup.tutorialCanvas));
      EXPECT_TRUE(GameManager::gameStarted);
    }
    EXPECT_EQ(Label(manager->setup.gameCanvasLevelText), "Level " + std::to_string(level));
    // Leaves the running level, so the next round starts from the menu again.
    manager->GameOverGoToMenu();
  }
  // Showing the tutorial must not log a start; only the actual start of play does, giving 3 lines
  // for 3 levels.
  EXPECT_EQ(services.Events().size(), 3u) << "one level_started per start";
}

TEST_F(GameManagerTest, ARaceStartsEveryOpponentAndResetsTheLevel) {
  StartLevel7(false);
  EXPECT_TRUE(GameManager::gameStarted);
  // Part of the race start is delayed, so right after the start its call is still waiting.
  EXPECT_TRUE(manager->InvokeGameStartedCall().Pending());
  EXPECT_EQ(manager->GetCurrentLevel(), 7);
  EXPECT_EQ(Label(manager->setup.scoreText), "0");
  for (const auto& holder : manager->setup.enemyWrappers)
    EXPECT_TRUE(holder->gameObject().activeSelf());
  // The duel opponent has a holder of its own, which a race keeps switched off.
  EXPECT_FALSE(manager->setup.versusEnemyObjectWrapper->activeSelf());
  EXPECT_THAT(services.Events(), ElementsAre(kStarted7));
  EXPECT_EQ(manager->GetPlayerPosition(), Vec3(0.0f)) << "the build put the figure at the start";
}

TEST_F(GameManagerTest, ThePlayersFourthScorePassesTheRaceOnce) {
  StartLevel7(false);
  // These three join the baskets the level build already listed, so the hiding step has to walk
  // the whole list.
  for (int i = 0; i < 3; ++i) {
    GameObject& basket = fixture.scene.CreateGameObject("Basket");
    GameManager::currentBaskets.push_back(RefTo(basket));
  }
  Advance(2.5);
  // Points add up within a level: 300 + 150 = 450.
  manager->AddScore(300);
  manager->AddScore(150);
  EXPECT_EQ(Label(manager->setup.scoreText), "450");
  manager->LevelPassed();
  manager->LevelPassed();  // a second finish of the same race counts for nothing

  EXPECT_FALSE(GameManager::gameStarted);
  EXPECT_THAT(services.Events(), ElementsAre(kStarted7, kPassed7));
  EXPECT_EQ(data->GetLvl(), 8);
  // Reads the store file rather than the data object, so the new level is known to be written out
  // by the time the call returns.
  EXPECT_EQ(testing::StoredPref(services.StorePath(), "Level"), "8");
  EXPECT_EQ(data->GetGemCount(), 100);
  EXPECT_EQ(Label(manager->setup.gemCountText), "100");
  EXPECT_EQ(Label(manager->setup.levelPassedBestScore), "Best 450");

  // Times count from LevelPassed: baskets are still on at 1.95 s and off at 2.05 s; the result
  // canvas is hidden at 2.90 s and shown at 3.05 s.
  Advance(1.95);
  EXPECT_TRUE(GameManager::currentBaskets[0]->activeSelf());
  Advance(0.1);
  for (const auto& basket : GameManager::currentBaskets) EXPECT_FALSE(basket->activeSelf());
  Advance(0.85);
  EXPECT_FALSE(Shown(manager->setup.levelPassedCanvas));
  Advance(0.15);
  EXPECT_TRUE(Shown(manager->setup.levelPassedCanvas));
  EXPECT_FALSE(Shown(manager->setup.gameCanvas1));
}

// Adding one to the largest int would overflow, so the level number must stay put, while the 100
// coins are still paid.
TEST_F(GameManagerTest, TheHighestLevelNumberStaysWhenPassed) {
  data->SetLevel(std::numeric_limits<int>::max());
  StartScene();
  manager->ShowTutorial();
  manager->LevelPassed();
  EXPECT_EQ(data->GetLvl(), std::numeric_limits<int>::max());
  EXPECT_EQ(data->GetGemCount(), 100);
}

TEST_F(GameManagerTest, TheBestScoreChangesOnlyWhenBeaten) {
  struct Case {
    int storedBest, levelScore, best;
  };
  StartScene();
  // Covers a tie, a beaten best and a best that holds.
  for (const Case c : {Case{450, 450, 450}, Case{300, 450, 450}, Case{600, 450, 600}}) {
    SCOPED_TRACE(c.storedBest);
    data->SetScore(c.storedBest);
    // Starting a level must zero the running points: otherwise the second case would reach 450 +
    // 450 = 900.
    manager->StartGame();
    manager->AddScore(c.levelScore);
    manager->LevelPassed();
    EXPECT_EQ(data->GetScore(), c.best);
    EXPECT_EQ(Label(manager->setup.levelPassedBestScore), "Best " + std::to_string(c.best));
  }
}

// The first call to decide the race wins: once the loss is in, a later pass may change neither
// level, coins nor events.
TEST_F(GameManagerTest, AnOpponentsFourthScoreLosesTheRace) {
  StartLevel7(false);
  Advance(2.5);
  manager->FinishGameOver();
  manager->LevelPassed();  // the player's finishing throw after the loss

  EXPECT_FALSE(GameManager::gameStarted);
  EXPECT_THAT(services.Events(), ElementsAre(kStarted7, kLost7));
  EXPECT_EQ(data->GetLvl(), 7);
  EXPECT_EQ(data->GetGemCount(), 0);
  // The loss canvas follows the same 3 s delay as the win: hidden at 2.90 s, shown at 3.05 s.
  Advance(2.9);
  EXPECT_FALSE(Shown(manager->setup.gameOverCanvas));
  Advance(0.15);
  EXPECT_TRUE(Shown(manager->setup.gameOverCanvas));
  EXPECT_TRUE(Shown(manager->setup.leaderBoardCanvas));
  // The trailing space belongs to the label's text.
  EXPECT_EQ(Label(manager->setup.gameOverPercentage), "0% Cleared ");

  // Back to the menu with no knock-down ever: revive has nothing to revive.
  manager->GameOverGoToMenu();
  EXPECT_TRUE(Shown(manager->setup.menuCanvas));
  EXPECT_FALSE(Shown(manager->setup.gameOverCanvas));
  EXPECT_EQ(Label(manager->setup.gameCanvasLevelText), "LEVEL 7");
  manager->Revive();
  EXPECT_FALSE(Shown(manager->setup.gameCanvas1));
}

TEST_F(GameManagerTest, TheDuelCountdownShowsHundredthsUntilItEnds) {
  StartLevel7(true);
  EXPECT_TRUE(Shown(manager->setup.bossFightCanvas));
  EXPECT_TRUE(manager->setup.versusEnemyObjectWrapper->activeSelf());
  for (const auto& holder : manager->setup.enemyWrappers)
    EXPECT_FALSE(holder->gameObject().activeSelf());
  EXPECT_EQ(Label(manager->setup.bossFightYourScore), "0");

  const std::regex hundredths(R"(\d+\.\d\d)");
  std::vector<std::string> labels;
  // The cap ends the loop if the countdown never finishes; 30 s at 60 frames a second need about
  // 1800 frames.
  while (Label(manager->setup.timerText) != "00:00" && labels.size() < 2000) {
    Step();
    labels.push_back(Label(manager->setup.timerText));
  }
  ASSERT_EQ(labels.back(), "00:00");
  // One frame has passed by the first reading: 30 - 1/60 = 29.983, shown as 29.98.
  EXPECT_EQ(labels.front(), "29.98");
  labels.pop_back();
  for (const std::string& label : labels) ASSERT_TRUE(std::regex_match(label, hundredths)) << label;
  // The last frame that shows a time left is the last one above half a second.
  EXPECT_GE(std::stod(labels.back()), 0.5);
  // The upper bound is half a second plus one frame, plus 0.005 for rounding to hundredths.
  EXPECT_LT(std::stod(labels.back()), 0.5 + 1.0 / 60.0 + 0.005);
  // The clock runs from 30 s down to 0.5 s, so about 29.5 * 60 = 1770 frames show a time.
  EXPECT_NEAR(labels.size(), 29.5 * 60, 1.0);

  Advance(5.0);
  EXPECT_EQ(Label(manager->setup.timerText), "00:00") << "the ended countdown stands still";
  // One line for the start and one for the decision; further seconds at "00:00" must not add
  // another.
  EXPECT_EQ(services.Events().size(), 2u) << "the duel is decided once";
}

// A draw counts as a win for the player, as the 3:3 case fixes.
TEST_F(GameManagerTest, TheDuelsScoresDecideItAtTheEnd) {
  struct Case {
    int player, boss;
    bool passed;
  };
  for (const Case c : {Case{3, 3, true}, Case{4, 1, true}, Case{2, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.player) + ":" + std::to_string(c.boss));
    // The log grows over the cases, so each one looks only at lines added after this count.
    const std::size_t before = services.Events().size();
    StartLevel7(true);
    for (int i = 0; i < c.player; ++i) manager->AddBossFightPlayerScore();
    for (int i = 0; i < c.boss; ++i) manager->AddBossFightBossScore();
    EXPECT_EQ(Label(manager->setup.bossFightYourScore), std::to_string(c.player));
    EXPECT_EQ(Label(manager->setup.bossFightBossScore), std::to_string(c.boss));
    // The countdown ends after about 29.5 s, so the duel has just been decided here.
    Advance(29.6);

    EXPECT_FALSE(GameManager::gameStarted);
    EXPECT_THAT(EventsAfter(before), ElementsAre(kStarted7, c.passed ? kDuelWon7 : kLost7));
    EXPECT_EQ(data->GetLvl(), c.passed ? 8 : 7);
    // A win switches the stored duel flag off, so a race follows; a loss leaves it on.
    EXPECT_EQ(data->GetVersusMode(), c.passed ? 0 : 1);
    EXPECT_EQ(data->GetGemCount(), c.passed ? 100 : 0);
    // Together 32.6 s, just beyond the 3 s that the result canvas waits after the decision at
    // about 29.5 s.
    Advance(3.0);
    EXPECT_EQ(Shown(manager->setup.levelPassedCanvas), c.passed);
    EXPECT_EQ(Shown(manager->setup.gameOverCanvas), !c.passed);
    if (!c.passed) {
      manager->GameOverGoToMenu();
      EXPECT_TRUE(GameManager::isVersusMode) << "the lost duel comes again";
    }
    // The next case expects exactly 100 or 0 coins, so the reward must not carry over.
    data->SetGemCount(0);
  }
}

class KnockDownTest : public GameManagerTest {
 protected:
  // Looked up afresh at each call: it is null before the first knock-down and again after a return
  // to the menu.
  Rigidbody* Body() const { return figure->GetComponent<Rigidbody>(); }
  Vec3 Pose() const { return figure->transform().LocalPosition(); }
};

// A knock-down pauses the level without ending it: gameStarted stays true while isPaused is set,
// which is what lets Revive carry on.
TEST_F(KnockDownTest, FreezesTheRaceAfterASecondAndReviveResumesIt) {
  StartLevel7(false);
  Advance(2.5);
  manager->PauseGame();
  ASSERT_NE(Body(), nullptr);
  EXPECT_NE(figure->GetComponent<BoxCollider>(), nullptr);
  const Vec3 thrown = Body()->velocity();
  manager->PauseGame();  // a second knock-down is ignored: no second impulse
  EXPECT_EQ(Body()->velocity(), thrown);
  EXPECT_EQ(figure->GetComponents<Rigidbody>().size(), 1u);

  Advance(0.5);
  EXPECT_LT(Pose().x, kFigurePose.x) << "thrown to the left";
  EXPECT_LT(Pose().z, kFigurePose.z) << "and back along the track";
  EXPECT_FALSE(Shown(manager->setup.gameOverCanvas));
  // 0.5 + 0.55 = 1.05 s, just past the one-second delay before the freeze.
  Advance(0.55);
  EXPECT_EQ(fixture.scene.time().TimeScale(), 0.0f);
  EXPECT_TRUE(Shown(manager->setup.gameOverCanvas));
  const Vec3 frozen = Pose();
  Step(120);
  EXPECT_EQ(Pose(), frozen) << "physics stands still";
  EXPECT_TRUE(GameManager::gameStarted);
  EXPECT_TRUE(GameManager::isPaused);

  manager->Revive();
  EXPECT_EQ(Pose(), kFigurePose);
  EXPECT_FALSE(GameManager::isPaused);
  EXPECT_TRUE(GameManager::gameStarted);
  EXPECT_TRUE(Shown(manager->setup.gameCanvas1));
  EXPECT_FALSE(Shown(manager->setup.gameOverCanvas));
  // Had the throw's velocity survived the revive, the figure would drift away in this half second.
  Advance(0.5);
  EXPECT_EQ(Pose(), kFigurePose) << "the revived figure stands";

  manager->PauseGame();  // knocked down again: the same body throws it
  EXPECT_EQ(figure->GetComponents<Rigidbody>().size(), 1u);
  EXPECT_EQ(figure->GetComponents<BoxCollider>().size(), 1u);
  Advance(0.5);
  EXPECT_LT(Pose().z, kFigurePose.z);
}

TEST_F(KnockDownTest, BackToMenuRebuildsTheSameLevelWithTheFigureInPlace) {
  StartLevel7(false);
  Advance(0.5);  // the race start's "InvokeGameStarted" is still pending
  manager->PauseGame();
  Advance(1.1);
  manager->GameOverGoToMenu();
  // Body and collider are looked up only after a frame has run, when removed components are gone.
  Step();

  EXPECT_TRUE(Shown(manager->setup.menuCanvas));
  // The knock-down froze time at scale 0; without this restore the menu and the next level would
  // stand still.
  EXPECT_EQ(fixture.scene.time().TimeScale(), 1.0f);
  EXPECT_EQ(data->GetLvl(), 7);
  EXPECT_EQ(Pose(), kFigurePose);
  EXPECT_EQ(Body(), nullptr);
  EXPECT_EQ(figure->GetComponent<BoxCollider>(), nullptr);
  // Long enough to show whether a call left over from the abandoned race still fires behind the
  // menu.
  Advance(3.0);
  EXPECT_FALSE(GameManager::gameStarted) << "nothing plays behind the menu";
}

TEST_F(KnockDownTest, ADuelLeftForTheMenuNeverDecidesItself) {
  StartLevel7(true);
  Advance(1.0);
  manager->PauseGame();
  Advance(1.1);
  const std::string frozen = Label(manager->setup.timerText);
  Step(60);
  EXPECT_EQ(Label(manager->setup.timerText), frozen) << "the countdown waits at time scale 0";

  manager->GameOverGoToMenu();
  // Longer than the full 30 s countdown, so a clock still running behind the menu would have
  // decided the duel by now.
  Advance(35.0);
  EXPECT_EQ(Pose(), kFigurePose) << "the figure stands again behind the menu";
  EXPECT_EQ(Body(), nullptr);
  // Leaving by the menu logs neither a win nor a loss, and the stored duel flag stays set.
  EXPECT_THAT(services.Events(), ElementsAre(kStarted7));
  EXPECT_FALSE(Shown(manager->setup.levelPassedCanvas));
  EXPECT_FALSE(Shown(manager->setup.gameOverCanvas));
  EXPECT_EQ(data->GetLvl(), 7);
  EXPECT_EQ(data->GetVersusMode(), 1);
}

// PauseGame needs an active figure to throw; without one it must leave no pause flag and no
// waiting freeze behind.
TEST_F(KnockDownTest, NoWornFigureMeansNoKnockDown) {
  StartLevel7(false);
  figure->SetActive(false);
  manager->PauseGame();
  EXPECT_FALSE(GameManager::isPaused);
  EXPECT_EQ(Body(), nullptr);
  EXPECT_FALSE(manager->InvokePauseCall().Pending());
}

}  // namespace
}  // namespace swish
