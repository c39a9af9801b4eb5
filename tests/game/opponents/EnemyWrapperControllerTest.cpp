// An opponent's holder shows its opponent 1 to 3 s after the level starts, behind a placeholder
// until a second before, each holder on its own draw.
#include <gtest/gtest.h>

#include <optional>

#include "game/opponents/EnemyWrapperController.h"
#include "platform/services/Random.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish {
namespace {

// Starts two holders in the same frame, steps the scene past 3 s and notes the game time at which
// each placeholder is first seen inactive and each figure first seen active. The checks then work
// on those times, within a holder and between the two.
struct Holder {
  GameObject* placeholder;
  GameObject* figure;
  EnemyWrapperController* controller;
  // Empty until the change is first seen, so later frames cannot overwrite the time.
  std::optional<double> placeholderGone, figureShown;
};

TEST(EnemyWrapperControllerTest, OpponentsStartedTogetherShowAtTheirOwnTimes) {
  testing::SceneFixture fx;
  std::vector<Holder> holders;
  for (int i = 0; i < 2; ++i) {
    GameObject& object = fx.scene.CreateGameObject("EnemyWrapper");
    Holder h{&fx.scene.CreateGameObject("Loading", &object.transform()),
             &fx.scene.CreateGameObject("Figure", &object.transform()),
             &object.AddComponent<EnemyWrapperController>(),
             {},
             {}};
    h.figure->SetActive(false);
    h.controller->setup.enemyLoadingWrapper = RefTo(*h.placeholder);
    h.controller->setup.enemyWrapper = RefTo(*h.figure);
    holders.push_back(h);
  }
  fx.scene.Start();
  // The fixed seed makes the run repeatable. It is set once for both holders, because seeding
  // again for each could give them equal delays.
  Random::Seed(3);
  for (Holder& h : holders) h.controller->RandomInvokeActivateEnemy();
  while (fx.scene.time().GameTime() < 3.1) {
    fx.Step();
    const double now = fx.scene.time().GameTime();
    for (Holder& h : holders) {
      if (!h.placeholderGone && !h.placeholder->activeSelf()) h.placeholderGone = now;
      if (!h.figureShown && h.figure->activeSelf()) h.figureShown = now;
    }
  }
  for (const Holder& h : holders) {
    ASSERT_TRUE(h.placeholderGone && h.figureShown);
    EXPECT_GE(*h.figureShown, 1.0);
    // Changes are noticed only after a step, so a time can read up to one frame late.
    EXPECT_LE(*h.figureShown, 3.0 + testing::SceneFixture::kFrame);
    // A figure shown at 2.4 s, for example, needs its placeholder gone at about 1.4 s.
    EXPECT_NEAR(*h.figureShown - *h.placeholderGone, 1.0, testing::SceneFixture::kFrame);
    EXPECT_FALSE(h.placeholder->activeSelf());
  }
  EXPECT_NE(*holders[0].figureShown, *holders[1].figureShown) << "each draws its own delay";
}

}  // namespace
}  // namespace swish
