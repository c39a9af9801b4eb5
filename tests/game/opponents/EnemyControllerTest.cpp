/*
 * Follows one opponent through throwing, scoring, catching up, dressing and being reset. The
 * fixture wires up its holder, balls and shop, and StartLevel then puts a race or duel under way
 * with fixed baskets and standing points. Most tests skip the ball's flight: they raise the two
 * collision flags directly and read the holder's place, the throw count and the logged losses.
 * Timing tests detect a launch by the change of the next ball's index. Running state lives partly
 * in static fields of GameManager, so it has to be set after the scene start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/opponents/BotNicknames.h"
#include "game/opponents/EnemyAim.h"
#include "game/opponents/EnemyController.h"
#include "game/player/BallPoolingController.h"
#include "game/progress/KnifeShopManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/DebugLines.h"
#include "platform/render/PlaneOutline.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/services/Random.h"
#include "tests/game/MatchFixture.h"

namespace swish {
namespace {

// The match fixture with its first race opponent fully set up: a figure with an animator and a
// three-slot mesh, a throw point 2.2 m over the holder, three pooled balls resting under the
// floor, a name label, and an outfit catalogue of five outfits.
class EnemyControllerTest : public testing::MatchFixture {
 protected:
  // The opponent's lane lies at x -4; scoring moves the holder along z only.
  static constexpr Vec3 kStart{-4.0f, 0.0f, 0.0f};

  EnemyControllerTest() {
    Scene& scene = fixture.scene;
    // The first opponent of the race list, so its id is 1.
    holder = &manager->setup.enemyWrappers[0]->gameObject();
    holder->transform().SetPosition(kStart);
    GameObject& thrower = *manager->setup.enemies[0];
    // The thrower stands 0.17 over the holder and the throw point 2.03 over the thrower: 2.2 in
    // all.
    thrower.transform().SetLocalPosition(Vec3(0.0f, 0.17f, 0.0f));
    enemy = thrower.GetComponent<EnemyController>();

    GameObject& shopObject = scene.CreateGameObject("KnifeShop");
    shop = &shopObject.AddComponent<KnifeShopManager>();
    shop->setup.dataManager = RefTo(*data);
    // Eight ids are filled in, though the outfit test below sees opponents wear only ids 0 to 4.
    for (int id = 0; id < 8; ++id) {
      shop->setup.clothMaterials.push_back(MakeMaterial("cloth" + std::to_string(id), {}));
      shop->setup.shoesMaterials.push_back(MakeMaterial("shoes" + std::to_string(id), {}));
      shop->setup.skinPrices.push_back(100 * id);
    }
    shop->setup.bodyMaterial = MakeMaterial("body", {});
    shop->setup.bodyMaterialWhite = MakeMaterial("bodyWhite", {});

    EnemyController::Setup& s = enemy->setup;
    s.playerWrapper = RefTo(*holder);
    s.gameManager = RefTo(*manager);
    s.shopManager = RefTo(*shop);
    s.enemyInitialPos = kStart;
    GameObject& figureObject = scene.CreateGameObject("EnemyFigure", &holder->transform());
    s.humanAnimator = RefTo(figureObject.AddComponent<Animator>());
    mesh = &figureObject.AddComponent<SkinnedMeshRenderer>();
    s.humanMesh = RefTo(*mesh);
    s.enemyName = RefTo(scene.CreateGameObject("EnemyName").AddComponent<TextMesh>());
    GameObject& throwPoint = scene.CreateGameObject("ThrowPoint", &thrower.transform());
    throwPoint.transform().SetLocalPosition(Vec3(0.0f, 2.03f, 0.0f));
    s.ballThrowPosition = RefTo(throwPoint);
    GameObject& rack = scene.CreateGameObject("BallRack");
    // Far below the floor, so a ball at rest is easily told from one that starts at the throw
    // point.
    rack.transform().SetPosition(Vec3(-4.0f, -5.0f, 0.0f));
    for (int i = 0; i < 3; ++i) {
      GameObject& ball = scene.CreateGameObject("EnemyBall", &rack.transform());
      ball.SetTag("enemyball");
      auto& pooled = ball.AddComponent<BallPoolingController>();
      // Names the owner by its one-based id, matching enemies[0].
      pooled.ballId = 1;
      pooled.setup.rb = RefTo(ball.AddComponent<Rigidbody>());
      pooled.setup.collider = RefTo(ball.AddComponent<SphereCollider>());
      pooled.setup.collider->setup.radius = 0.14f;
      // Both lists get the balls in the same order, so an index from GetNextBallIndex fits either.
      s.balls.push_back(RefTo(ball));
      balls.push_back(&pooled);
    }
  }

  // The scene started with the balls at rest, and a level under way: a race (or a duel) over
  // the four baskets of the level 1 track.
  void StartLevel(bool duel = false) {
    // Comes first because the scene start builds a level and fills the static lists that are
    // replaced below.
    StartScene();
    enemy->ResetBalls();
    GameManager::isVersusMode = duel;
    GameManager::gameStarted = true;
    // The level 1 geometry: baskets 32 apart and standing points 30.5 apart.
    GameManager::currentBasketPositions = {Vec3(0, 3.05f, 6), Vec3(0, 3.05f, 38),
                                           Vec3(0, 3.05f, 70), Vec3(0, 3.05f, 102)};
    GameManager::playerPositions = {Vec3(0, 0, 0), Vec3(0, 0, 30.5f), Vec3(0, 0, 61),
                                    Vec3(0, 0, 91.5f)};
  }
  // Stands in for a ball passing both volumes of the basket; only the third call counts the score
  // and moves the holder.
  void Score() {
    enemy->FirstCollided();
    enemy->SecondCollided();
    enemy->CheckIfBothCollided();
  }
  // Counts lost levels by searching the logged text, so it covers the whole test; callers compare
  // with an earlier count where needed.
  std::size_t Losses() const {
    std::size_t lost = 0;
    for (const std::string& e : services.Events())
      lost += e.find("\"completed\":false") != std::string::npos;
    return lost;
  }
  float HolderZ() const { return holder->transform().Position().z; }
  // A ball's collider is on only while it is thrown, so it serves as the sign of flight.
  bool Flying(int ball) const { return balls[std::size_t(ball)]->setup.collider->enabled(); }

  GameObject* holder = nullptr;
  EnemyController* enemy = nullptr;
  KnifeShopManager* shop = nullptr;
  SkinnedMeshRenderer* mesh = nullptr;
  std::vector<BallPoolingController*> balls;
};

constexpr double kFrame = testing::SceneFixture::kFrame;

// The game times at which the opponent launched its balls, over `seconds`.
std::vector<double> LaunchTimes(testing::SceneFixture& fixture, const EnemyController& enemy,
                                double seconds) {
  std::vector<double> launches;
  const double end = fixture.scene.time().GameTime() + seconds;
  // The index moves on when a ball leaves, so comparing it after each frame finds launches to
  // within one frame.
  int next = enemy.GetNextBallIndex();
  while (fixture.scene.time().GameTime() < end) {
    fixture.Step();
    if (enemy.GetNextBallIndex() != next) {
      next = enemy.GetNextBallIndex();
      launches.push_back(fixture.scene.time().GameTime());
    }
  }
  return launches;
}

TEST_F(EnemyControllerTest, TheFirstBallLeavesAfter3Point6SecondsThenOneEveryPeriod) {
  StartLevel();
  std::set<int> periodsInMs;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    enemy->ResetEnemy();
    // A throw already prepared leaves 1.6 s after its aim, so 2 s let it pass before the timing
    // begins.
    Advance(2.0);  // a throw prepared before the reset still leaves
    Random::Seed(seed);
    const double started = fixture.scene.time().GameTime();
    enemy->StartThrowing();
    // Even at the longest period of 4 s, 16 s hold four launches: 3.6, 7.6, 11.6 and 15.6.
    const std::vector<double> launches = LaunchTimes(fixture, *enemy, 16.0);
    ASSERT_GE(launches.size(), 4u);
    // The rhythm first fires after 2 s to aim, and the ball leaves 1.6 s later.
    EXPECT_NEAR(launches[0] - started, 3.6, kFrame);
    const double period = launches[1] - launches[0];
    EXPECT_GE(period, 2.0 - kFrame);
    EXPECT_LE(period, 4.0 + kFrame);
    for (std::size_t i = 2; i < launches.size(); ++i)
      EXPECT_NEAR(launches[i] - launches[i - 1], period, kFrame) << "one period a call";
    // Rounded to milliseconds so that periods from different seeds can be compared as whole
    // numbers.
    periodsInMs.insert(int(std::lround(period * 1000.0)));
  }
  EXPECT_GT(periodsInMs.size(), 1u) << "each call draws its own period";
}

TEST_F(EnemyControllerTest, ThrowsNothingWhileTheLevelIsNotRunning) {
  StartLevel();
  GameManager::gameStarted = false;
  enemy->StartThrowing();
  EXPECT_TRUE(LaunchTimes(fixture, *enemy, 10.0).empty());
  // The repeating call is not cancelled, so throws can begin as soon as the level runs.
  EXPECT_TRUE(enemy->PrepareCall().Pending()) << "the rhythm ticks on, doing nothing";
}

TEST_F(EnemyControllerTest, AimsAtTheNextBasketScalingOnlyTheClimb) {
  StartLevel();
  Score();  // now aiming at basket 1 from standing point 1
  enemy->StartThrowing();
  // Just short of the first launch at 3.6 s, so the ball must still be at rest.
  Advance(3.5);
  ASSERT_FALSE(Flying(0));
  while (enemy->GetNextBallIndex() == 0) Step();  // the frame the ball leaves in
  // Measured from the thrower's own origin, not from the throw point: 4 across, 3.05 - 0.17 = 2.88
  // up and 7.5 along.
  const Vec3 d = GameManager::currentBasketPositions[1] - Vec3(-4.0f, 0.17f, 30.5f);
  const Vec3 v = enemy->GetSpeed();
  // Across and along the track the speed equals the distance; only the climb is multiplied.
  EXPECT_FLOAT_EQ(v.x, d.x);
  EXPECT_FLOAT_EQ(v.z, d.z);
  // Recovers the drawn factor: with 3.7 the climb is 2.88 * 3.7 = 10.656.
  const float k = v.y / d.y;
  // The draw is not seeded here, so either the aimed factor or a whole number is accepted.
  EXPECT_TRUE(std::fabs(k - kAimedFactor) < 1e-4f || std::fabs(k - std::round(k)) < 1e-4f) << k;
  ASSERT_TRUE(Flying(0));
  // Holds only in the launch frame, before gravity has changed the velocity.
  EXPECT_EQ(balls[0]->setup.rb->velocity(), v);
  EXPECT_FALSE(Flying(1));
  // From the throw point, 2.2 m over the holder.
  const Vec3 at = balls[0]->transform().Position();
  EXPECT_NEAR(at.y, 2.2f, 1e-4f);
  EXPECT_NEAR(at.z, 30.5f, 1e-4f);
}

TEST(EnemyAimTest, TheAimedThrowComesAsOftenAsTheLevelSays) {
  struct Case {
    bool duel;
    int level;
    double aimed;             // chance of k = 3.7
    std::set<int> otherwise;  // the whole-number factors, equally likely
  };
  const std::set<int> zeroToFour{0, 1, 2, 3, 4};
  // The race levels sit on both sides of each change in the odds: 1 and 2, 3 and 4, 6 and 7. A
  // duel ignores the level.
  const Case cases[] = {
      {true, 1, 1.0 / 3, {1, 2, 3}},   {true, 9, 1.0 / 3, {1, 2, 3}},
      {false, 0, 1.0 / 7, zeroToFour}, {false, 1, 1.0 / 7, zeroToFour},
      {false, 2, 1.0 / 3, zeroToFour}, {false, 3, 1.0 / 3, zeroToFour},
      {false, 4, 1.0 / 2, zeroToFour}, {false, 6, 1.0 / 2, zeroToFour},
      {false, 7, 3.0 / 4, zeroToFour}, {false, 30, 3.0 / 4, zeroToFour},
  };
  constexpr int kDraws = 10000;
  // A fixed seed makes the counts repeatable, so the statistical limits below cannot fail by
  // chance from run to run.
  Random::Seed(20261224);
  for (const Case& c : cases) {
    SCOPED_TRACE((c.duel ? "duel level " : "race level ") + std::to_string(c.level));
    std::map<float, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[DrawVerticalFactor(c.duel, c.level)];
    std::map<float, double> expected{{kAimedFactor, c.aimed}};
    // The whole factors share what is left: at level 7, (1 - 0.75) / 5 = 0.05 each.
    for (int k : c.otherwise) expected[float(k)] = (1.0 - c.aimed) / double(c.otherwise.size());
    // Checked before the loop, because counts[k] would add a missing factor with a count of 0.
    ASSERT_EQ(counts.size(), expected.size()) << "every factor, and only those, comes up";
    for (const auto& [k, p] : expected) {
      // For p = 1/3 sigma is about 47, so roughly 3333 hits may be off by 212.
      const double sigma = std::sqrt(kDraws * p * (1.0 - p));
      EXPECT_NEAR(counts[k], kDraws * p, 4.5 * sigma) << "k = " << k;
    }
  }
}

TEST_F(EnemyControllerTest, ScoresOnlyOnceBothSharedFlagsAreSet) {
  StartLevel();
  // Neither flag is set, then only the first: both checks must score nothing.
  enemy->CheckIfBothCollided();
  enemy->FirstCollided();
  enemy->CheckIfBothCollided();
  EXPECT_EQ(enemy->GetSuccessfullThrowCount(), 0);
  enemy->SecondCollided();
  enemy->CheckIfBothCollided();
  EXPECT_EQ(enemy->GetSuccessfullThrowCount(), 1);
  // The first score leads to standing point 1, in the opponent's own lane, though the listed point
  // has x 0.
  EXPECT_FLOAT_EQ(HolderZ(), 30.5f);
  EXPECT_FLOAT_EQ(holder->transform().Position().x, kStart.x);
  // The flags stay set: any later entry of a lower volume scores, even from below.
  enemy->CheckIfBothCollided();
  EXPECT_EQ(enemy->GetSuccessfullThrowCount(), 2);
  EXPECT_FLOAT_EQ(HolderZ(), 61.0f);
}

TEST_F(EnemyControllerTest, TheDuelBossCyclesItsStationsScoringAPointEach) {
  StartLevel(/*duel=*/true);
  // Replaced after the scene start; the boss takes station n modulo 3 after its n-th score.
  manager->setup.versusModePlayerPositions = {Vec3(0, 0, 0), Vec3(0, 0, -1.5f), Vec3(0, 0, 1.5f)};
  // Scores 1 to 4 lead to stations 1, 2, 0 and 1.
  const float stations[] = {-1.5f, 1.5f, 0.0f, -1.5f};
  for (int n = 1; n <= 4; ++n) {
    Score();
    EXPECT_FLOAT_EQ(HolderZ(), stations[n - 1]) << n;
    EXPECT_EQ(Label(manager->setup.bossFightBossScore), std::to_string(n));
  }
  EXPECT_FLOAT_EQ(holder->transform().Position().x, kStart.x);
  // Four scores would have lost a race.
  EXPECT_EQ(Losses(), 0u) << "a duel ends on its timer only";
}

TEST_F(EnemyControllerTest, TheFourthRaceScoreLosesTheRunningLevelOnceAndStopsTheThrows) {
  // The second round repeats the scores with the level already over, where the fourth must log no
  // loss.
  for (const bool running : {true, false}) {
    SCOPED_TRACE(running ? "level running" : "level already decided");
    if (!running) {
      // The scene is already started in the second round, so only the opponent is put back.
      enemy->ResetEnemy();
    } else {
      StartLevel();
    }
    // After StartLevel, which sets the flag to true.
    GameManager::gameStarted = running;
    const std::size_t lossesBefore = Losses();
    enemy->StartThrowing();
    for (int n = 1; n <= 3; ++n) Score();
    EXPECT_TRUE(enemy->PrepareCall().Pending());
    EXPECT_EQ(Losses(), lossesBefore);
    Score();
    EXPECT_FALSE(enemy->PrepareCall().Pending());
    EXPECT_EQ(Losses(), lossesBefore + (running ? 1u : 0u));
    EXPECT_FALSE(GameManager::gameStarted);
    // A fifth score finds no further standing point and the level decided, so it must change
    // neither.
    Score();  // a ball still in the air after the end
    EXPECT_EQ(Losses(), lossesBefore + (running ? 1u : 0u));
    EXPECT_FLOAT_EQ(HolderZ(), 91.5f) << "the finisher stays at its last standing point";
  }
}

TEST_F(EnemyControllerTest, CatchUpMovesOnlyAnOpponentMoreThanAMetreBehind) {
  struct Case {
    float holderZ;
    int countBefore;
    float zAfter;
  };
  // The player stands at z 30.5.
  const Case cases[] = {
      {29.5f, 0, 29.5f},   // exactly 1 m behind: stays
      {29.49f, 0, 30.5f},  // 1.01 m behind: to standing point 1
      {0.0f, 1, 61.0f},    // by count, not by place: standing point 2
      {0.0f, 3, 0.0f},     // past the last standing point: nowhere to go
  };
  StartLevel();
  manager->setup.playerWrapper->transform().SetPosition(Vec3(0.0f, 0.0f, 30.5f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holderZ);
    enemy->ResetEnemy();
    // Scoring moves the holder, so the count is built up first and the place set afterwards.
    for (int i = 0; i < c.countBefore; ++i) Score();
    holder->transform().SetPosition(Vec3(kStart.x, 0.0f, c.holderZ));
    // Puts one ball in flight, so that its coming to rest is visible.
    balls[1]->ActivateBall(Vec3(0, 5, 0));
    enemy->MoveEnemyToNextBasket();
    EXPECT_FALSE(Flying(1)) << "the balls rest at once";
    EXPECT_EQ(balls[1]->transform().LocalPosition(), Vec3(0.0f));
    // The balls rest at once but the holder moves later: not yet at 1.95 s, done by 4.05 s.
    Advance(1.95);
    EXPECT_FLOAT_EQ(HolderZ(), c.holderZ);
    Advance(2.1);
    EXPECT_FLOAT_EQ(HolderZ(), c.zAfter);
    // A catch-up move counts as a successful throw, so the next score goes on from the new
    // standing point.
    EXPECT_EQ(enemy->GetSuccessfullThrowCount(), c.countBefore + (c.zAfter != c.holderZ ? 1 : 0));
  }
  EXPECT_EQ(Losses(), 0u) << "catching up never ends the level";
}

TEST_F(EnemyControllerTest, ResetPutsTheHolderBackHiddenButAPreparedThrowStillLeaves) {
  StartLevel();
  enemy->StartThrowing();
  // Moves the holder and raises the count, so the reset has something to undo.
  Score();
  Advance(2.5);  // aimed at 2 s; the ball leaves at 3.6 s
  enemy->ResetEnemy();
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_EQ(holder->transform().Position(), kStart);
  EXPECT_EQ(enemy->GetSuccessfullThrowCount(), 0);
  EXPECT_FALSE(enemy->PrepareCall().Pending());
  // 2.5 + 1.2 = 3.7 s, just past the launch of the throw aimed before the reset.
  Advance(1.2);
  EXPECT_TRUE(Flying(0));
  // The repeating call was cancelled, so that one ball is the last.
  EXPECT_EQ(LaunchTimes(fixture, *enemy, 6.0).size(), 0u);
}

TEST_F(EnemyControllerTest, TheBallRotationRunsOnAcrossLevels) {
  StartLevel();
  enemy->StartThrowing();
  // 600 frames are 10 s; the second ball leaves after 3.6 + 4 = 7.6 s at the latest.
  for (int frame = 0; frame < 600 && enemy->GetNextBallIndex() != 2; ++frame) Step();
  ASSERT_EQ(enemy->GetNextBallIndex(), 2) << "two balls thrown";
  enemy->ResetEnemy();
  enemy->ResetBalls();
  enemy->StartThrowing();  // the next level
  Advance(3.65);
  EXPECT_TRUE(Flying(2)) << "the ball after the last one thrown";
  EXPECT_FALSE(Flying(0));
  // With three balls, index 2 wraps round to 0.
  EXPECT_EQ(enemy->GetNextBallIndex(), 0);
}

TEST_F(EnemyControllerTest, DressesInAnOutfitOtherThanThePlayersAndTakesANickname) {
  StartScene();
  struct Case {
    int playerOutfit;
    std::set<std::string> cloths;
  };
  // An outfit in the range 0 to 4 is left out when the player wears it; 7 lies outside, so all
  // five remain possible.
  const Case cases[] = {
      {3, {"cloth0", "cloth1", "cloth2", "cloth4"}},
      {7, {"cloth0", "cloth1", "cloth2", "cloth3", "cloth4"}},
  };
  Random::Seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerOutfit);
    PlayerController::currentSkinId = c.playerOutfit;
    std::set<std::string> cloths, bodies, names;
    // Enough draws for each nickname and outfit to turn up, as the exact comparisons below
    // require.
    for (int i = 0; i < 1500; ++i) {
      enemy->InitEnemy();
      const MaterialList materials = mesh->materials();
      ASSERT_EQ(materials.size(), 3u);
      // Slot 0 holds the shoes, slot 1 the body and slot 2 the cloth.
      const std::string cloth = materials[2]->name;
      cloths.insert(cloth);
      // Dropping the five letters of "cloth" leaves the id: "cloth4" must go with "shoes4".
      EXPECT_EQ(materials[0]->name, "shoes" + cloth.substr(5)) << "shoes of the same outfit";
      bodies.insert(materials[1]->name);
      names.insert(enemy->setup.enemyName->setup.text);
    }
    EXPECT_EQ(cloths, c.cloths);
    EXPECT_EQ(bodies, (std::set<std::string>{"body", "bodyWhite"}));
    EXPECT_EQ(names.size(), kBotNicknames.size() - 1);
    EXPECT_EQ(names.count(std::string(kBotNicknames.back())), 0u) << "the last row never shows";
  }
  // The outfit id is static and would otherwise reach the tests that follow.
  PlayerController::currentSkinId = 0;
}

TEST_F(EnemyControllerTest, TakesTheDifficultyOfTheLevelLastStarted) {
  data->SetLevel(5);
  // Before a level has been started the difficulty reads 0, although level 5 is already stored.
  enemy->InitEnemy();
  EXPECT_EQ(enemy->GetEnemyCurrentLevel(), 0) << "no level started since launch";
  StartScene();
  manager->StartGame();
  data->SetLevel(6);  // passed meanwhile: the build that follows still reads 5
  enemy->InitEnemy();
  EXPECT_EQ(enemy->GetEnemyCurrentLevel(), 5);
}

TEST_F(EnemyControllerTest, HidesThePlayersCrownOnlyWhenThePlayerIsStrictlyBehind) {
  StartLevel();
  GameObject& crown = fixture.scene.CreateGameObject("Crown");
  manager->setup.playerController->setup.playerCrown = RefTo(crown);
  struct Case {
    float playerZ;
    int scores;  // the opponent stands at z 30.5 after one, at 61 after two
    bool crownStays;
  };
  // A tie keeps the crown, while 30.49 against 30.5 already loses it. After three scores the
  // opponent stands at 91.5, still behind 92.
  const Case cases[] = {
      {30.5f, 1, true}, {30.49f, 1, false}, {61.0f, 2, true}, {30.5f, 2, false}, {92.0f, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.playerZ) + " after " + std::to_string(c.scores));
    enemy->ResetEnemy();
    // Scoring may switch the crown off but is not relied on to switch it back on, so each case
    // starts with it shown.
    crown.SetActive(true);
    // The comparison happens when the opponent scores, so the player has to be in place
    // beforehand.
    manager->setup.playerWrapper->transform().SetPosition(Vec3(0.0f, 0.0f, c.playerZ));
    for (int i = 0; i < c.scores; ++i) Score();
    EXPECT_EQ(crown.activeSelf(), c.crownStays);
  }
}

TEST_F(EnemyControllerTest, DrawPlaneQueuesItsOutlineForTheWindow) {
  StartScene();
  enemy->DrawPlane(Vec3(0.0f, 1.0f, 0.0f), Vec3(1.0f, 2.0f, 3.0f));
  const auto& drawn = DebugLines::Of(fixture.scene).Segments();
  const auto outline = PlaneOutline(Vec3(0.0f, 1.0f, 0.0f), Vec3(1.0f, 2.0f, 3.0f));
  // The sizes must agree before the loop indexes both lists together.
  ASSERT_EQ(drawn.size(), outline.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].to, outline[i].to);
}

}  // namespace
}  // namespace swish
