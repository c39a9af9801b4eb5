// The level build behind the menu, over the tiny track of the match fixture: which templates it
// lays where, what it does to each basket, where it puts blockers, the environment, the sky and
// the three position lists; and the race queries of the basket sensors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/SegmentLayout.h"
#include "game/opponents/BasketWrapperController.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Random.h"
#include "tests/game/MatchFixture.h"

namespace swish {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::MatchFixture;

// What a segment of the last build holds.
struct Laid {
  std::string name;  // "<environment>/<set>/<template>"
  float z;
  GameObject* basket;
};

// Reads the built track back from the scene by tag and object name, so the checks rest on what was
// laid rather than on the manager's own bookkeeping.
class LevelBuildTest : public MatchFixture {
 protected:
  // The build colours the camera's background, so the camera has to be assigned before the scene
  // starts.
  LevelBuildTest() {
    GameObject& eye = fixture.scene.CreateGameObject("Camera");
    manager->setup.cam = RefTo(eye.AddComponent<Camera>());
  }

  // A fresh store with this level and sub-level count, then the menu with its build; the
  // previous build's objects are gone once the frame ends.
  void Build(int level, int subLevelCount = 0, bool duel = false) {
    data->SetLevel(level);
    data->SetSubLevelPassedCount(subLevelCount);
    data->SetVersusMode(duel ? 1 : 0);
    if (!started_) {
      StartScene();
      started_ = true;
    } else {
      manager->GoToMenuUI();
      // Lets the frame end, so objects of the previous build are no longer found by tag.
      Step();
    }
    Step();  // the new baskets' animators enter their first state
  }

  // Collects segments under both ground tags and orders them by z, so index g is the g-th segment
  // along the track whatever order the scene returns them in.
  std::vector<Laid> Segments() const {
    std::vector<Laid> laid;
    for (const char* tag : {"ground", "cityblock"})
      for (GameObject* s : fixture.scene.FindGameObjectsWithTag(tag))
        laid.push_back({s->name(), s->transform().Position().z, &SegmentLayout::Basket(*s)});
    std::sort(laid.begin(), laid.end(), [](const Laid& a, const Laid& b) { return a.z < b.z; });
    return laid;
  }
  // Also checks the sideways place of each pair on the way, so a test that asks for the z values
  // covers x as well.
  std::vector<float> BlockerZs() const {
    std::vector<float> zs;
    for (GameObject* pair : fixture.scene.FindGameObjectsWithTag("blockerenemies")) {
      EXPECT_FLOAT_EQ(pair->transform().Position().x, -0.43f);
      zs.push_back(pair->transform().Position().z);
    }
    std::sort(zs.begin(), zs.end());
    return zs;
  }
  // Returns the environment with the lowest number, or null if none is there; it does not notice a
  // second one, which the clearing test counts separately.
  GameObject* Environment() const {
    for (int n = 1; n <= 5; ++n)
      if (GameObject* e = fixture.scene.Find("Environment" + std::to_string(n))) return e;
    return nullptr;
  }
  // Valid only after a frame has run, since the animator enters its first state there.
  static std::string Motion(GameObject* basket) {
    return basket->GetComponent<Animator>()->CurrentStateName();
  }
  // The names of the basket's obstacles that are switched on.
  static std::set<std::string> Obstacles(GameObject* basket) {
    std::set<std::string> on;
    for (Transform* child : basket->transform().Children())
      if (child->gameObject().activeSelf()) on.insert(child->gameObject().name());
    return on;
  }
  // Keeps the order of the list, unlike BlockerZs, because the order of standing points matters.
  static std::vector<float> Zs(const std::vector<Vec3>& points) {
    std::vector<float> zs;
    for (const Vec3& p : points) zs.push_back(p.z);
    return zs;
  }

  bool started_ = false;
};

TEST_F(LevelBuildTest, TheFirstLevelLaysThePlainCityTrack) {
  Build(1);
  const std::vector<Laid> laid = Segments();
  ASSERT_EQ(laid.size(), 4u);
  for (std::size_t g = 0; g < 4; ++g) {
    EXPECT_EQ(laid[g].name, "ny/1/0");
    // Segments are 32 apart: -6, 26, 58, 90.
    EXPECT_FLOAT_EQ(laid[g].z, -6.0f + 32.0f * static_cast<float>(g));
    EXPECT_FLOAT_EQ(laid[g].basket->transform().Parent()->Position().y, -0.38f);
    EXPECT_EQ(Motion(laid[g].basket), "basketidle");
    EXPECT_TRUE(Obstacles(laid[g].basket).empty());
    // The manager's basket list must follow the track order, as opponents and player go through it
    // by index.
    EXPECT_EQ(GameManager::currentBaskets[g].get(), laid[g].basket);
    // Each basket hangs 12 beyond its segment's origin: 6, 38, 70, 102.
    EXPECT_LT(glm::distance(GameManager::currentBasketPositions[g],
                            Vec3(0.0f, 3.05f, 6.0f + 32.0f * static_cast<float>(g))),
              1e-5f);
  }
  // Standing points are 30.5 apart while baskets are 32 apart, so the throw grows longer: 6, 7.5,
  // 9 and 10.5 along the track.
  EXPECT_THAT(Zs(GameManager::playerPositions), ElementsAre(0.0f, 30.5f, 61.0f, 91.5f));
  ASSERT_NE(Environment(), nullptr);
  EXPECT_EQ(Environment()->name(), "Environment1");
  EXPECT_EQ(Environment()->transform().Position(), Vec3(0.0f));
  EXPECT_TRUE(BlockerZs().empty());
  // Coins belong to the second race of the cycle, so the first schedules none.
  EXPECT_FALSE(manager->InvokeInitCoinsCall().Pending());
  // The city's teal sky and fog.
  EXPECT_EQ(manager->setup.cam->setup.backgroundColor, (Color32{108, 207, 203, 255}));
  EXPECT_EQ(RenderSettings::Of(fixture.scene).fog.color, (Color32{82, 188, 184, 255}));
}

TEST_F(LevelBuildTest, TheLevelTableMovesBasketsAndSwitchesObstaclesOn) {
  // Levels below 6 have no random motion and levels below 16 no random obstacle, so each
  // basket's state is the table's alone (motions from level 6 on are checked apart).
  struct Case {
    int level;
    // A null entry means the motion is not checked; an empty list in the table leaves all four
    // null.
    std::array<const char*, 4> motions;
    // Unlike the motions, an empty set here is checked: it demands that no obstacle is on.
    std::array<std::set<std::string>, 4> obstacles;
  };
  const char* idle = "basketidle";
  const std::vector<Case> cases{
      {1, {idle, idle, idle, idle}, {}},
      {2, {"basketmovingupdown", idle, idle, idle}, {{{}, {"ObstacleRotatingSingle"}, {}, {}}}},
      {3, {"basketmoviinigbackforward", idle, idle, idle}, {}},
      {4, {"basketmoviinigbackforward", idle, idle, idle}, {}},
      {5, {idle, idle, idle, idle}, {{{}, {}, {"ObstacleRotatingSingle"}, {}}}},
      {8, {}, {{{}, {}, {"ObstacleRotatingBig"}, {}}}},
      {9, {}, {}},
      {11, {}, {{{}, {}, {}, {"ObstacleRotatingDouble"}}}},
      {12, {}, {}},
      {14, {}, {{{}, {}, {}, {"ObstacleRotatingDouble"}}}},
  };
  for (const Case& c : cases) {
    // The levels are built one after another in the same scene, so a motion or obstacle carried
    // over from the level before would fail here.
    Build(c.level);
    const std::vector<Laid> laid = Segments();
    ASSERT_EQ(laid.size(), 4u) << "level " << c.level;
    for (std::size_t g = 0; g < 4; ++g) {
      if (c.motions[g]) {
        EXPECT_EQ(Motion(laid[g].basket), c.motions[g]) << "level " << c.level;
      }
      EXPECT_EQ(Obstacles(laid[g].basket), c.obstacles[g])
          << "level " << c.level << " basket " << g;
    }
  }
}

// A stored count of 1 selects the second template set, while the level table for level 2 still
// applies to its baskets.
TEST_F(LevelBuildTest, TheSecondRaceOfTheCycleTakesTheSecondSetAndLaysCoins) {
  Build(2, 1);
  const std::vector<Laid> laid = Segments();
  ASSERT_EQ(laid.size(), 4u);
  for (const Laid& segment : laid) EXPECT_THAT(segment.name, ::testing::HasSubstr("/2/0"));
  EXPECT_EQ(Motion(laid[0].basket), "basketmovingupdown");
  EXPECT_EQ(Obstacles(laid[1].basket), std::set<std::string>{"ObstacleRotatingSingle"});
  // The single blocker pair stands before segment 1: 32 * 1 + 4.5 = 36.5.
  EXPECT_THAT(BlockerZs(), ElementsAre(36.5f));

  // Laying the coins is a delayed call, so none are expected in the scene yet.
  EXPECT_TRUE(manager->InvokeInitCoinsCall().Pending());
}

// A count of 3 lies outside the cycle and falls back to the first set, without coins or blockers.
// The build only reads the count and must not write a corrected one.
TEST_F(LevelBuildTest, AStoredCountPastTheCycleBuildsTheFirstSetAndStaysStored) {
  Build(2, 3);
  for (const Laid& segment : Segments()) EXPECT_THAT(segment.name, ::testing::HasSubstr("/1/0"));
  EXPECT_FALSE(manager->InvokeInitCoinsCall().Pending());
  EXPECT_TRUE(BlockerZs().empty());
  EXPECT_EQ(data->GetSublevelPassedCount(), 3);
}

TEST_F(LevelBuildTest, FromLevelFourTheFirstThreeSegmentsDrawTheirTemplates) {
  std::set<std::string> early;
  for (int seed = 0; seed < 12; ++seed) {
    // Seeding just before the build makes its draws repeatable, so a failure comes back on the
    // next run.
    Random::Seed(static_cast<std::uint64_t>(seed));
    Build(4);
    const std::vector<Laid> laid = Segments();
    ASSERT_EQ(laid.size(), 4u);
    // The last four characters, such as "/1/2", leave out the environment, which may differ
    // between builds.
    for (std::size_t g = 0; g < 3; ++g) early.insert(laid[g].name.substr(laid[g].name.size() - 4));
    EXPECT_EQ(laid[3].name.substr(laid[3].name.size() - 4), "/1/0") << "the last is the first";
  }
  // Twelve builds with three draws each must bring up all three templates, and nothing else.
  EXPECT_EQ(early, (std::set<std::string>{"/1/0", "/1/1", "/1/2"}));
}

TEST_F(LevelBuildTest, RandomMotionsFromLevelSixOnAndOnBaskets0And2OfLevel13) {
  std::map<std::string, int> seen;
  for (int seed = 0; seed < 10; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    Build(13);
    const std::vector<Laid> laid = Segments();
    // Baskets 0 and 2 of this level always move; only the kind of motion is drawn.
    for (std::size_t g : {0u, 2u}) {
      EXPECT_NE(Motion(laid[g].basket), "basketidle");
      ++seen[Motion(laid[g].basket)];
    }
    // Since baskets 0 and 2 are never idle, an idle count above zero can come only from these two.
    for (std::size_t g : {1u, 3u}) ++seen[Motion(laid[g].basket)];
  }
  EXPECT_GT(seen["basketmovingupdown"], 0);
  EXPECT_GT(seen["basketmoviinigbackforward"], 0);
  EXPECT_GT(seen["basketidle"], 0) << "baskets 1 and 3 move only by a one-in-three draw";
}

// Blockers fit only the first template, so their presence is compared with the template actually
// laid, segment by segment.
TEST_F(LevelBuildTest, FromLevel15BlockersStandBeforeEverySegmentOfTheFirstTemplate) {
  int pairs = 0;
  for (int seed = 0; seed < 10; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    Build(15);
    const std::vector<Laid> laid = Segments();
    const std::vector<float> blockers = BlockerZs();
    pairs += static_cast<int>(blockers.size());
    // Segments 0 to 2 are built from the template their draw names; segment 3 always from the
    // first, whatever its draw.
    for (std::size_t g = 0; g < 3; ++g) {
      const bool first = laid[g].name.ends_with("/0");
      // 4.5, 36.5 and 68.5 for segments 0 to 2. These values are exact in binary, so counting by
      // equality is sound.
      const float z = 32.0f * static_cast<float>(g) + 4.5f;
      EXPECT_EQ(std::count(blockers.begin(), blockers.end(), z), first ? 1 : 0)
          << "seed " << seed << " segment " << g << " " << laid[g].name;
    }
    // Allows 32 * 3 + 4.5 = 100.5 as well: segment 3 may have a pair or not, but no pair may stand
    // elsewhere.
    for (float z : blockers) EXPECT_TRUE(z == 4.5f || z == 36.5f || z == 68.5f || z == 100.5f) << z;
  }
  // Without this the loop could pass on builds that laid no blockers at all.
  EXPECT_GT(pairs, 0);
}

TEST_F(LevelBuildTest, FromLevel16BasketsMayGetARandomRotatingObstacle) {
  // Gathered over 16 seeds and four baskets each, since one build may draw no obstacle.
  std::set<std::string> chosen;
  for (int seed = 0; seed < 16; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    Build(16);
    for (const Laid& segment : Segments())
      for (const std::string& obstacle : Obstacles(segment.basket)) chosen.insert(obstacle);
  }
  // The set must match exactly, so an obstacle of another kind among the random ones would fail
  // too.
  EXPECT_EQ(chosen, (std::set<std::string>{"ObstacleRotatingSingle", "ObstacleRotatingDouble",
                                           "ObstacleRotatingBig"}));
}

TEST_F(LevelBuildTest, TheDuelLaysOneSegmentBeforeTheFarEnvironment) {
  // The stored count of 2 must not matter: a duel has one segment whatever the race cycle says.
  Build(7, 2, /*duel=*/true);
  const std::vector<Laid> laid = Segments();
  ASSERT_EQ(laid.size(), 1u);
  EXPECT_FLOAT_EQ(laid[0].z, -6.0f);
  ASSERT_NE(Environment(), nullptr);
  EXPECT_FLOAT_EQ(Environment()->transform().Position().z, -121.0f);
  ASSERT_EQ(GameManager::currentBaskets.size(), 1u);
  // The lists must shrink to one entry as well; leftovers of a race would point at baskets that
  // are gone.
  EXPECT_EQ(GameManager::currentBaskets[0].get(), laid[0].basket);
  ASSERT_EQ(GameManager::currentBasketPositions.size(), 1u);
  EXPECT_LT(glm::distance(GameManager::currentBasketPositions[0], Vec3(0.0f, 3.05f, 6.0f)), 1e-5f);
  const std::vector<float> stands = Zs(GameManager::playerPositions);
  ASSERT_EQ(stands.size(), 4u);
  // The first stand is drawn between 0.1 and 10 and the others hang on it: a draw of 4 gives 4,
  // -1, -2, -3.
  const float r = stands[0];
  EXPECT_GE(r, 0.1f);
  EXPECT_LE(r, 10.0f);
  EXPECT_THAT(stands, ElementsAre(r, r - 5.0f, r - 6.0f, r - 7.0f));
}

TEST_F(LevelBuildTest, EachBuildClearsWhatThePreviousOneLaidButCollectedCoins) {
  Build(2, 1);
  // Made by hand because the delayed coin call has not run; the tag is what marks it as a coin.
  GameObject& coin = fixture.scene.CreateGameObject("Coin");
  coin.SetTag("coin");
  GameObject& collected = fixture.scene.CreateGameObject("CollectedCoin");
  collected.SetTag("coin");
  collected.SetActive(false);
  // Taken before the next build, because the plain references may no longer be used once their
  // objects are destroyed. A Ref can still be asked whether its object is gone.
  const Ref<GameObject> coinRef = RefTo(coin), collectedRef = RefTo(collected);
  Build(1);
  EXPECT_EQ(Segments().size(), 4u);
  EXPECT_TRUE(BlockerZs().empty());
  EXPECT_EQ(fixture.scene.FindGameObjectsWithTag("blockerenemies").size(), 0u);
  EXPECT_TRUE(coinRef.IsGone());
  EXPECT_FALSE(collectedRef.IsGone()) << "a collected coin is inactive and stays";
  int environments = 0;
  for (int n = 1; n <= 5; ++n)
    environments += fixture.scene.Find("Environment" + std::to_string(n)) ? 1 : 0;
  // Exactly one: the old environment is removed and the new one laid.
  EXPECT_EQ(environments, 1);
}

TEST_F(LevelBuildTest, APassedRaceHidesItsBasketsAfterTwoSecondsSkippingDestroyedOnes) {
  Build(3);
  manager->ShowTutorial();  // level 3 starts at once
  fixture.scene.Destroy(*GameManager::currentBaskets[1]);
  // Completes the destruction, so the hiding call later meets an entry that is really gone.
  Step();
  manager->LevelPassed();
  // 1.9 s after the pass the baskets are still on; 0.2 s later, past the 2 s delay, they are off.
  Advance(1.9);
  EXPECT_TRUE(GameManager::currentBaskets[0]->activeSelf());
  Advance(0.2);
  // Index 1 is left out because its object no longer exists and must not be dereferenced.
  for (std::size_t g : {0u, 2u, 3u}) EXPECT_FALSE(GameManager::currentBaskets[g]->activeSelf());
  EXPECT_TRUE(GameManager::currentBaskets[1].IsGone());
  EXPECT_EQ(fixture.scene.FindGameObjectsWithTag("ground").size(), 4u)
      << "the segments stay until the next build";
}

TEST_F(LevelBuildTest, RaceQueriesFindTheLeadingOpponentAndABallsOwner) {
  Build(1);
  // Deliberately unsorted, with the leader second, so taking the first or last holder would fail.
  const float zs[] = {10.0f, 40.0f, 25.0f, 5.0f};
  for (std::size_t i = 0; i < 4; ++i)
    manager->setup.enemyWrappers[i]->transform().SetPosition(Vec3(0.0f, 0.0f, zs[i]));
  EXPECT_FLOAT_EQ(manager->GetBestEnemyPosition(), 40.0f);
  // Ids start at 1: id 1 is enemies[0] and the last id equals the list's size. Ids 0 and size + 1,
  // just outside, give null.
  EXPECT_EQ(manager->GetEnemyById(1), manager->setup.enemies[0].get());
  const int last = static_cast<int>(manager->setup.enemies.size());
  EXPECT_EQ(manager->GetEnemyById(last), manager->setup.enemies.back().get());
  EXPECT_EQ(manager->GetEnemyById(0), nullptr);
  EXPECT_EQ(manager->GetEnemyById(last + 1), nullptr);
}

}  // namespace
}  // namespace swish
