// The basket sensors and the player's shot resolution: the flags' 2 s pulses, perfect and rim
// scores, one score per basket in a race, the fourth score passing the level, the duel's stations.
#include <gtest/gtest.h>

#include <functional>

#include "game/player/FirstBasketColliderChecker.h"
#include "game/player/MainBasketCircleColliderChecker.h"
#include "game/player/RisingScoreText.h"
#include "game/player/SecondBasketColliderCheck.h"
#include "game/ui/ShotWord.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/game/player/ThrowFixture.h"

namespace swish::testing {
namespace {

// A basket's three sensors with their effects, and a player's ball and an opponent's to drop
// through them. Sensor events are delivered by calling the hooks the physics would call.
class PlayerShotsTest : public ThrowFixture {
 protected:
  struct Basket {
    FirstBasketColliderChecker* first;
    SecondBasketColliderCheck* second;
    MainBasketCircleColliderChecker* rim;
    GameObject* perfect;
    GameObject* scoreText;
    RisingScoreText* points;
    MeshRenderer* hoop;
  };

  PlayerShotsTest() {
    for (int i = 0; i < 4; ++i) baskets.push_back(NewBasket());
    GameManager::playerPositions = {Vec3(0, 0, 0), Vec3(0, 0, 30.5f), Vec3(0, 0, 61),
                                    Vec3(0, 0, 91.5f)};
    ball = &rig->Ball(0);
    StartMatch();
    GameManager::isVersusMode = false;
  }

  Basket NewBasket() {
    Scene& scene = fixture.scene;
    GameObject& basket = scene.CreateGameObject("Basket");
    Basket b{};
    b.first = &scene.CreateGameObject("Upper", &basket.transform())
                   .AddComponent<FirstBasketColliderChecker>();
    b.rim = &scene.CreateGameObject("Rim", &basket.transform())
                 .AddComponent<MainBasketCircleColliderChecker>();
    b.hoop = &b.rim->gameObject().AddComponent<MeshRenderer>();
    b.hoop->SetSharedMaterial(MakeMaterial("orange", {}));
    b.second = &scene.CreateGameObject("Lower", &basket.transform())
                    .AddComponent<SecondBasketColliderCheck>();
    auto& s = b.second->setup;
    s.basketballHoop = RefTo(*b.hoop);
    s.basketballHoopGreenMaterial = green;
    b.perfect = &scene.CreateGameObject("Perfect", &basket.transform());
    b.perfect->SetActive(false);
    s.perfectParticels = RefTo(*b.perfect);
    b.scoreText = &scene.CreateGameObject("ScoreText", &basket.transform());
    b.points = &b.scoreText->AddComponent<RisingScoreText>();
    b.scoreText->SetActive(false);
    s.scoreTextObject = RefTo(*b.scoreText);
    return b;
  }

  // A ball falling through: the upper volume, then the lower one.
  void DropThrough(const Basket& b, GameObject& which) {
    b.first->OnTriggerEnter(which);
    b.second->OnTriggerEnter(which);
  }
  int Score() const {
    const std::string& text = Label(manager->setup.scoreText);
    return text.empty() ? 0 : std::stoi(text);
  }
  float PlayerZ() const { return rig->controller->setup.playerWrapper->transform().Position().z; }

  std::shared_ptr<Material> green = MakeMaterial("green", {0, 255, 0, 255});
  std::vector<Basket> baskets;
  GameObject* ball = nullptr;
};

TEST_F(PlayerShotsTest, EachSettingPulsesItsFlagForTwoSecondsWithoutPostponingTheLastClearing) {
  PlayerController& p = *player;
  struct Flag {
    const char* name;
    std::function<void()> set;
    bool* value;
  };
  const Flag flags[] = {
      {"first", [&p] { p.FirstCollided(); }, &PlayerController::isFirstCollided},
      {"second", [&p] { p.SecondCollided(); }, &PlayerController::isSecondCollided},
      {"rim", [&p] { p.CircleCollided(); }, &PlayerController::isCircleCollided}};
  for (const Flag& flag : flags) {
    SCOPED_TRACE(flag.name);
    flag.set();  // at 0 s
    Advance(1.5);
    EXPECT_TRUE(*flag.value);
    flag.set();  // at 1.5 s
    Advance(0.52);
    EXPECT_FALSE(*flag.value) << "cleared at 2 s all the same";
    Advance(1.0);
    EXPECT_FALSE(*flag.value);
    // Set again meanwhile, it rises; the clearing of the 1.5 s setting still comes at 3.5 s.
    flag.set();
    EXPECT_TRUE(*flag.value);
    Advance(0.5);
    EXPECT_FALSE(*flag.value);
    Advance(2.0);
  }
}

TEST_F(PlayerShotsTest, ACleanDropScoresThreeHundredWithTheEffectsAndARimShotOneFifty) {
  DropThrough(baskets[0], *ball);
  EXPECT_EQ(Score(), 300);
  EXPECT_TRUE(PlayerController::isPerfect);
  EXPECT_TRUE(baskets[0].perfect->activeSelf());
  EXPECT_TRUE(baskets[0].scoreText->activeSelf());
  EXPECT_EQ(baskets[0].hoop->materials(), MaterialList{green});
  Advance(1.05);
  EXPECT_FALSE(baskets[0].perfect->activeSelf()) << "the gold particles show for 1 s";
  EXPECT_EQ(PlayerZ(), 30.5f) << "half a second after the score, on to place 1";

  // A rim touch, even at another basket, makes a drop within 2 s a rim shot; it is no perfect one.
  baskets[3].rim->OnCollisionEnter(*ball);
  EXPECT_EQ(services.lines.lines.back().text, "circlecollided");
  Advance(1.5);
  DropThrough(baskets[1], rig->Ball(1));
  EXPECT_EQ(Score(), 450);
  EXPECT_FALSE(PlayerController::isPerfect);
  EXPECT_FALSE(baskets[1].perfect->activeSelf());
}

TEST_F(PlayerShotsTest, ACleanShotAndARimShotReadAndFeelApart) {
  Canvas::Of(fixture.scene).SetScreenSize(540, 960);
  // The word the "svoosh" pop shows, read as the animation shows it after each score.
  GameObject& word = fixture.scene.CreateGameObject("Word");
  auto& label = word.AddComponent<Text>();
  word.AddComponent<ShotWord>().setup.label = RefTo(label);
  fixture.scene.Wake(word);
  word.SetActive(false);
  auto popUp = [&word] {
    word.SetActive(false);
    word.SetActive(true);
  };

  DropThrough(baskets[0], *ball);
  popUp();
  EXPECT_EQ(label.text(), "SWISH!");
  const Color32 cleanColour = label.color();
  Text* cleanPoints = baskets[0].points->label();
  ASSERT_NE(cleanPoints, nullptr);
  EXPECT_EQ(cleanPoints->text(), "+300");
  EXPECT_GE(cleanPoints->setup.fontSize, 100.0f) << "big enough to read from afar";
  EXPECT_EQ(services.haptics.pulses, std::vector<HapticPulse>{HapticPulse::Score});

  Advance(2.1);
  baskets[1].rim->OnCollisionEnter(*ball);
  DropThrough(baskets[1], *ball);
  popUp();
  EXPECT_NE(label.text(), "SWISH!") << "SWISH! is for a clean shot only";
  EXPECT_NE(label.color(), cleanColour);
  Text* rimPoints = baskets[1].points->label();
  ASSERT_NE(rimPoints, nullptr);
  EXPECT_EQ(rimPoints->text(), "+150");
  EXPECT_NE(rimPoints->color(), cleanPoints->color());
  EXPECT_EQ(services.haptics.Count(HapticPulse::RimScore), 1);

  // The points rise and go, label and all; with haptics off nothing more is felt.
  Advance(1.3);
  EXPECT_FALSE(baskets[1].scoreText->activeSelf());
  EXPECT_FALSE(rimPoints->gameObject().activeSelf());
  GameManager::tapticStatus = false;
  Advance(2.1);
  DropThrough(baskets[2], *ball);
  EXPECT_EQ(services.haptics.pulses.size(), 2u);
}

TEST_F(PlayerShotsTest, InARaceABasketCountsOnlyTheFirstScoreAndOnlyAfterTheUpperVolume) {
  baskets[0].second->OnTriggerEnter(*ball);  // from below: the lower volume alone
  EXPECT_EQ(Score(), 0);
  DropThrough(baskets[0], *ball);
  DropThrough(baskets[0], rig->Ball(1));
  EXPECT_EQ(Score(), 300) << "the scored basket takes no second score";
  EXPECT_EQ(baskets[0].second->ScoreCount(), 1);

  // An upper volume entered less than 2 s before counts for a lower one entered alone.
  Advance(2.1);
  baskets[1].first->OnTriggerEnter(*ball);
  Advance(1.0);
  baskets[1].second->OnTriggerEnter(rig->Ball(2));
  EXPECT_EQ(Score(), 600);

  // The lower volume ignores everything while no match runs; the upper one and the rim do not.
  GameManager::gameStarted = false;
  Advance(2.1);
  DropThrough(baskets[2], *ball);
  baskets[2].rim->OnCollisionEnter(*ball);
  EXPECT_EQ(Score(), 600);
  EXPECT_TRUE(PlayerController::isFirstCollided);
  EXPECT_TRUE(PlayerController::isCircleCollided);
}

TEST_F(PlayerShotsTest, TheFourthRaceScorePassesTheLevelWithoutMovingTheFigure) {
  for (int i = 0; i < 3; ++i) {
    DropThrough(baskets[static_cast<std::size_t>(i)], *ball);
    Advance(0.6);
  }
  EXPECT_EQ(PlayerZ(), 91.5f);
  EXPECT_EQ(data->GetLvl(), 1);
  DropThrough(baskets[3], *ball);
  EXPECT_FALSE(GameManager::gameStarted);
  EXPECT_EQ(data->GetLvl(), 2);
  EXPECT_FALSE(player->InvokePlayerFollowCall().Pending());
  EXPECT_FALSE(player->setup.Trajectory->gameObject().activeSelf()) << "the win sequence ran";
  EXPECT_TRUE(rig->finishParticles->activeSelf());
  Advance(1.1);
  EXPECT_TRUE(rig->FigureAnimator().GetBool("iswin"));
  EXPECT_EQ(PlayerZ(), 91.5f);
}

TEST_F(PlayerShotsTest, DuelScoresCountEveryDropAndCycleTheStations) {
  GameManager::isVersusMode = true;
  manager->setup.versusModePlayerPositions = {Vec3(0, 0, 0), Vec3(0, 0, -1.5f), Vec3(0, 0, 1.5f)};
  std::vector<float> places;
  for (int i = 0; i < 4; ++i) {
    baskets[0].second->OnTriggerEnter(*ball);  // no upper volume needed in a duel
    Advance(0.6);
    places.push_back(PlayerZ());
  }
  EXPECT_EQ(places, (std::vector<float>{-1.5f, 1.5f, 0.0f, -1.5f}));
  EXPECT_EQ(Score(), 1200);
  EXPECT_EQ(Label(manager->setup.bossFightYourScore), "4");
  EXPECT_TRUE(GameManager::gameStarted) << "a duel ends on its timer";
  EXPECT_FALSE(rig->crown->activeSelf());
  EXPECT_EQ(baskets[0].hoop->materials().front()->name, "orange") << "no green in a duel";
}

}  // namespace
}  // namespace swish::testing
