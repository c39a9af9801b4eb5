// The game's rules as the monkey and the bot check them, each broken once in a small scene.
#include <gtest/gtest.h>

#include <memory>

#include "app/bot/Invariant.h"
#include "app/bot/LevelEvents.h"
#include "game/flow/GameManager.h"
#include "platform/services/SettingsStore.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish::testing {
namespace {

// Only the settings service is set. Services holds a plain pointer, so the store must outlive
// whatever uses the result.
Services WithStore(SettingsStore& store) {
  Services services;
  services.settings = &store;
  return services;
}

// A small scene holding every panel, with the rules attached. A test changes the store, the scene
// or the events and then calls Frame, which runs one step and returns the first complaint or an
// empty string.
class InvariantTest : public ::testing::Test {
 protected:
  // The game's statics are reset before anything else in the body, so each test starts from the
  // same state. All panels are made hidden, then the menu pair is shown, so that the scene starts
  // on a valid screen.
  InvariantTest() : store(SettingsStore::InMemory()), fx(WithStore(*store)), screen(fx.scene) {
    ResetGameStatics();
    AddGameInvariants(checker);
    for (int i = 0; i < static_cast<int>(Panel::Count); ++i) {
      GameObject& panel = fx.scene.CreateGameObject(PanelName(static_cast<Panel>(i)));
      panel.SetActive(false);
    }
    ShowOnly({Panel::Menu, Panel::Coin});
    fx.scene.Start();
  }
  // Tests set statics such as isPaused and gameStarted; without this reset they would leak into
  // whatever test runs next.
  ~InvariantTest() override { ResetGameStatics(); }

  void ShowOnly(std::initializer_list<Panel> panels) {
    // Everything is hidden first, so the panels left up are exactly those given, whatever was
    // shown before. An empty list hides them all.
    for (int i = 0; i < static_cast<int>(Panel::Count); ++i)
      fx.scene.Find(PanelName(static_cast<Panel>(i)))->SetActive(false);
    for (Panel p : panels) fx.scene.Find(PanelName(p))->SetActive(true);
  }

  // One frame, then the rules; what broke, or "" when all hold.
  std::string Frame() {
    // The order matters: the step runs, the rules see the events sent since the last frame, and
    // only then are those cleared. Left in place, one level_finished would excuse a coin change in
    // the next frame as well.
    fx.Step();
    const std::optional<std::string> broken = checker.Check({frame++, fx.scene, screen, events});
    events.ClearFrame();
    return broken.value_or("");
  }

  void StartLevel() { events.Send("level_started", {{"level", std::string("00001")}}); }

  // Must stay declared before fx, which is built on it and destroyed before it. In the same way
  // `screen` reads fx.scene and comes after fx.
  std::unique_ptr<SettingsStore> store;
  SceneFixture fx;
  ScreenReader screen;
  LevelEvents events;
  InvariantChecker checker;
  long long frame = 0;
};

// Each step changes the count from where the last one left it: 0, 100, 40, 41, 43, 143, 100, -1. A
// reported break does not stop the checker, which compares the next frame with the new count.
TEST_F(InvariantTest, CoinsChangeOnlyByACoinALevelOrAPurchase) {
  EXPECT_EQ(Frame(), "");
  store->SetInt("Gems", 100);
  events.Send("level_finished", {{"completed", true}, {"level", std::string("00001")}});
  EXPECT_EQ(Frame(), "") << "a passed level pays 100";

  // Coins may fall when an owned list changes in the same frame. The later fall from 143 to 100
  // has no such change and is reported.
  store->SetInt("Gems", 40);
  store->SetString("fruitids", "AQEAAAA=");
  EXPECT_EQ(Frame(), "") << "a purchase takes coins and adds to an owned list";

  fx.scene.CreateGameObject("Coin").SetTag("coin");
  store->SetInt("Gems", 41);
  EXPECT_EQ(Frame(), "") << "a collected coin pays one";
  store->SetInt("Gems", 43);
  EXPECT_NE(Frame().find("from 41 to 43"), std::string::npos) << "one coin cannot pay two";

  // The same gain of 100 that a passed level paid above, but with completed false.
  store->SetInt("Gems", 143);
  events.Send("level_finished", {{"completed", false}, {"level", std::string("00002")}});
  EXPECT_NE(Frame().find("coins"), std::string::npos) << "a lost level pays nothing";
  store->SetInt("Gems", 100);
  EXPECT_NE(Frame().find("no purchase"), std::string::npos);
  store->SetInt("Gems", -1);
  EXPECT_NE(Frame().find("the coin count is -1"), std::string::npos);
}

// The panels up must match a whole screen, with none missing and none extra: the menu without its
// coin panel fails, and so does the menu together with the game panel.
TEST_F(InvariantTest, ThePanelsUpAreOneOfTheScreens) {
  using P = Panel;
  const struct {
    std::initializer_list<Panel> up;
    bool aScreen;
  } cases[] = {
      {{P::Menu, P::Coin}, true},
      {{P::Menu, P::Coin, P::Tutorial}, true},
      {{P::Game, P::Coin}, true},
      {{P::BossFight}, true},
      {{P::Game, P::GameOver, P::LeaderBoard, P::Coin}, true},
      {{P::BossFight, P::GameOver, P::LeaderBoard}, true},
      {{P::LevelPassed, P::LeaderBoard}, true},
      {{P::NewEnvironment, P::Coin}, true},
      {{P::KnifeShop, P::Coin}, true},
      {{}, false},
      {{P::Menu}, false},
      {{P::Menu, P::Coin, P::Game}, false},
      {{P::Menu, P::Coin, P::LevelPassed, P::LeaderBoard}, false},  // a duel ended in the menu
      {{P::GameOver, P::LeaderBoard}, false},
      {{P::Game, P::BossFight, P::KnifeShop}, false},
  };
  for (const auto& c : cases) {
    ShowOnly(c.up);
    const std::string broken = Frame();
    EXPECT_EQ(broken.empty(), c.aScreen) << broken;
  }
}

// Takes the conditions one at a time. A time scale of 0 is first wrong for want of a knock-down,
// then for want of the game-over panel, and passes once both are there.
TEST_F(InvariantTest, TimeStandsStillOnlyForAKnockDownWithTheGameOverPanelUp) {
  fx.scene.time().SetTimeScale(0.0f);
  ShowOnly({Panel::Game, Panel::Coin});
  EXPECT_NE(Frame().find("no knock-down"), std::string::npos);
  GameManager::isPaused = true;
  EXPECT_NE(Frame().find("without the game-over panel"), std::string::npos);
  ShowOnly({Panel::Game, Panel::Coin, Panel::GameOver, Panel::LeaderBoard});
  EXPECT_EQ(Frame(), "");
}

TEST_F(InvariantTest, ALevelWithNothingMovingFor60SecondsIsStuck) {
  ShowOnly({Panel::Game, Panel::Coin});
  GameManager::gameStarted = true;
  GameObject& ball = fx.scene.CreateGameObject("Ball");
  ball.SetTag("enemyball");
  fx.scene.Wake(ball);
  // 65 seconds at 60 frames each, longer than the limit. The move at frame 3000 comes after 50 s,
  // and the loop ends 15 s after it, so the limit is never reached.
  for (int i = 0; i < 65 * 60; ++i) {
    // An opponent throws every 50 s: the level goes on.
    if (i % 3000 == 0) ball.transform().SetPosition(Vec3(0, 0, static_cast<float>(i)));
    ASSERT_EQ(Frame(), "") << "frame " << i;
  }
  std::string broken;
  // Nothing moves any more. 61 seconds is enough for the rule to fire even if its count started
  // only here, and the loop ends at the first complaint.
  for (int i = 0; i < 61 * 60 && broken.empty(); ++i) broken = Frame();
  EXPECT_NE(broken.find("never stuck"), std::string::npos) << broken;
}

// An object present at one level build must be gone by the next. The first loop keeps to that
// through four builds, swapping the segment each time, before the coin is left behind.
TEST_F(InvariantTest, WhatALevelBuildPlacedIsGoneByTheBuildAfterIt) {
  GameObject* placed = &fx.scene.CreateGameObject("Segment1");
  for (int level = 1; level <= 4; ++level) {
    StartLevel();
    ASSERT_EQ(Frame(), "") << "level " << level;
    // The next build replaces what the last one placed.
    fx.scene.Destroy(*placed);
    // The old pointer refers to a destroyed object, so it is replaced at once.
    placed = &fx.scene.CreateGameObject("Segment" + std::to_string(level + 1));
  }
  // A coin collected in level 5 is hidden, not destroyed: the build for level 6 leaves it.
  fx.scene.CreateGameObject("CollectedCoin").SetTag("coin");
  // The coin is new to this build, so nothing is wrong yet; the build after this one is the first
  // that can find it left over.
  StartLevel();
  EXPECT_EQ(Frame(), "");
  fx.scene.Destroy(*placed);
  fx.scene.CreateGameObject("Segment6");
  StartLevel();
  const std::string broken = Frame();
  // Only the coin counts. Segment5 was destroyed, and Segment6 was placed for this build.
  EXPECT_NE(broken.find("1 object(s)"), std::string::npos) << broken;
  EXPECT_NE(broken.find("\"CollectedCoin\" (tag \"coin\")"), std::string::npos) << broken;
}

}  // namespace
}  // namespace swish::testing
