// The throw in the game's own scene, level 1, under real physics: a launched ball follows the
// arc drawn at its release; from every standing point a window of hold lengths scores through
// the real hoop; and four such throws pass the race, with the store, the labels and analytics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/TrajectoryRenderer.h"
#include "game/progress/DataManager.h"
#include "platform/input/InputScript.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "tests/content/GameSceneTest.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

constexpr float kFrame = SceneFixture::kFrame;

class ThrowPlayTest : public GameSceneTest {
 protected:
  // Level 1 is a race: start it as the tutorial's button does.
  void StartRace() {
    manager->StartGame();
    fx.Step();
  }
  void StandAt(int place) {
    player->setup.playerWrapper->transform().SetPosition(GameManager::playerPositions.at(place));
    fx.Step();
  }
  void Hold(int frames) {
    Press(Input::Of(fx.scene), {540, 1400});
    fx.Step(frames);
  }
  void Let() {
    Release(Input::Of(fx.scene), {540, 1400});
    fx.Step();
  }
  // Frames of hold whose charge carries the ball down through the rim height nearest the hoop
  // of the basket ahead of `place`.
  static int AimedHold(int place, float power, float gravity) {
    const float distance =
        GameManager::currentBasketPositions.at(place).z - GameManager::playerPositions.at(place).z;
    int best = 0;
    float bestMiss = 1e9f;
    for (int n = 30; n < 150; ++n) {
      const float touchTime = static_cast<float>(n - 1) * 6.0f * kFrame;
      const float vy = touchTime * 2.0f * power, vz = touchTime * 1.5f * power;
      const float rise = 3.0f - 2.2f;
      if (vy * vy < 2.0f * gravity * rise) continue;
      const float t = (vy + std::sqrt(vy * vy - 2.0f * gravity * rise)) / gravity;
      if (const float miss = std::abs(vz * t - distance); miss < bestMiss) {
        bestMiss = miss;
        best = n;
      }
    }
    return best;
  }
  int Scores() const { return player->SuccessfullThrowCount(); }
};

TEST_F(ThrowPlayTest, ALaunchedBallFollowsTheArcDrawnAtItsRelease) {
  StartRace();
  const Vec3 g = PhysicsWorld::Of(fx.scene).Gravity();
  for (int place = 0; place < 4; ++place) {
    SCOPED_TRACE(place);
    StandAt(place);
    Hold(137);  // a long throw, high over the hoop, that meets nothing for its first 1.5 s
    const std::vector<Vec3> arc(player->setup.Trajectory->DrawnPoints().begin(),
                                player->setup.Trajectory->DrawnPoints().end());
    ASSERT_GE(arc.size(), 16u);
    const int ball = player->BallId();
    Let();
    while (player->BallId() == ball) fx.Step();  // the launch, half a second after the release
    // The arc's own parabola, from its first two points.
    const Vec3 origin = arc[0];
    const Vec3 velocity = (arc[1] - origin - g * 0.005f) / 0.1f;
    GameObject& flying = *player->setup.balls[static_cast<std::size_t>(ball)];
    float worst = 0.0f;
    for (int frame = 1; frame <= 90; ++frame) {
      fx.Step();
      const float t = static_cast<float>(frame) * kFrame;
      const Vec3 expected = origin + velocity * t + g * (0.5f * t * t);
      worst = std::max(worst, glm::distance(flying.transform().Position(), expected));
      if (frame % 6 == 0) {
        // The drawn points are that parabola.
        ASSERT_LT(glm::distance(arc[static_cast<std::size_t>(frame / 6)], expected), 1e-3f);
      }
    }
    EXPECT_LT(worst, 0.03f) << "metres from the arc within 1.5 s of flight";
  }
}

TEST_F(ThrowPlayTest, EveryStandingPointHasAFairReleaseWindowAndFourThrowsPassTheRace) {
  const float gravity = -PhysicsWorld::Of(fx.scene).Gravity().y;
  const float power = player->setup.Power;
  std::vector<int> windowCentres;
  for (int place = 0; place < 4; ++place) {
    SCOPED_TRACE(place);
    const int aimed = AimedHold(place, power, gravity);
    std::map<int, int> points;  // hold in frames -> points scored (0: a miss)
    for (int hold = aimed - 4; hold <= aimed + 4; ++hold) {
      manager->GoToMenuUI();  // a fresh level 1, no basket scored yet
      StartRace();
      PutAwayOpponentsBalls();
      StandAt(place);
      const int before = std::stoi(manager->setup.scoreText->text());
      Hold(hold);
      Let();
      fx.Step(150);
      points[hold] = std::stoi(manager->setup.scoreText->text()) - before;
    }
    std::string row;
    int run = 0, longest = 0, end = 0;
    bool clean = false;
    for (const auto& [hold, scored] : points) {
      row += " " + std::to_string(hold) + ":" + std::to_string(scored);
      run = scored > 0 ? run + 1 : 0;
      if (run > longest) longest = run, end = hold;
      clean = clean || scored == 300;
    }
    std::printf("standing point %d, hold frames:points%s\n", place, row.c_str());
    EXPECT_GE(longest, 2) << row;
    EXPECT_TRUE(clean) << row;
    windowCentres.push_back(end - longest / 2);
  }

  // A fresh level 1, played through at the windows' middles.
  manager->GoToMenuUI();
  const int coinsBefore = services.store->GetInt("gems", 0);
  StartRace();
  for (int place = 0; place < 4; ++place) {
    ASSERT_EQ(Scores(), place);
    ASSERT_FLOAT_EQ(player->setup.playerWrapper->transform().Position().z,
                    GameManager::playerPositions[static_cast<std::size_t>(place)].z);
    Hold(windowCentres[static_cast<std::size_t>(place)]);
    Let();
    fx.Step(180);  // the launch, the flight, and the jump on to the next place
  }
  EXPECT_EQ(Scores(), 4);
  EXPECT_FALSE(GameManager::gameStarted);
  DataManager& data = *fx.scene.FindWithTag("datamanager")->GetComponent<DataManager>();
  EXPECT_EQ(data.GetLvl(), 2);
  EXPECT_EQ(data.GetGemCount(), coinsBefore + 100);
  EXPECT_EQ(data.GetScore(), std::stoi(manager->setup.scoreText->text()));
  EXPECT_EQ(manager->setup.levelPassedBestScore->text(), "Best " + std::to_string(data.GetScore()));
  const std::vector<std::string> events = services.Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(),
            R"({"event":"level_finished","completed":true,"score":100.0,"level":"00001"})");
}

}  // namespace
}  // namespace swish::testing
