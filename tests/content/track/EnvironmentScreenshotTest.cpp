// Each environment as the game builds it: a race of level 2 laid by the real level build in the
// game's scene, drawn in a real 540x960 window under a virtual display. The sky is the colour
// table's, and each environment shows its own scenery. With SWISHLINE_SCREENSHOT_DIR set, the
// pictures are saved there as environment-<n>.png to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/progress/DataManager.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/services/Random.h"
#include "tests/game/GameServices.h"
#include "tests/platform/render/GlTestDisplay.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Rgb {
  int r, g, b;
};
int Distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The environment roots by number, and the sky each is drawn under.
struct Expected {
  const char* root;
  Rgb sky;
};
const std::map<int, Expected> kEnvironments{{1, {"CityStreets", {108, 207, 203}}},
                                            {2, {"Island", {255, 170, 211}}},
                                            {3, {"Rooftops", {180, 198, 199}}},
                                            {4, {"Boulevard", {107, 223, 255}}},
                                            {5, {"Beach", {255, 226, 170}}}};

struct Picture {
  std::vector<std::uint8_t> rgba;
  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
};

// How far apart two pictures are below the horizon, where the scenery and the track are: the
// mean colour distance of the pixels on a coarse grid.
int SceneryDifference(const Picture& a, const Picture& b) {
  long sum = 0, n = 0;
  for (int y = kHeight * 2 / 5; y < kHeight; y += 8)
    for (int x = 0; x < kWidth; x += 8, ++n) sum += Distance(a.At(x, y), b.At(x, y));
  return static_cast<int>(sum / n);
}

TEST(EnvironmentScreenshot, EachEnvironmentShowsItsSkyAndItsOwnScenery) {
  const auto window = OpenTestWindowOrRerun(kWidth, kHeight);
  if (!window) return;
  GlRenderer renderer;
  ResetGameStatics();
  GameServices services;
  SceneFixture game(services.services());
  BuildGameScene(game.scene);
  game.scene.Start();
  game.Step();
  auto* manager = game.scene.FindWithTag("gamemanager")->GetComponent<GameManager>();
  auto* data = game.scene.FindWithTag("datamanager")->GetComponent<DataManager>();
  data->SetLevel(2);  // a random environment, on the plain ground set
  Random::Seed(8);

  std::map<int, Picture> pictures;
  for (int build = 0; build < 80 && pictures.size() < kEnvironments.size(); ++build) {
    manager->GoToMenuUI();
    game.Step();  // the previous level's objects go at the end of this frame
    for (const auto& [n, expected] : kEnvironments) {
      if (pictures.contains(n) || !game.scene.Find(expected.root)) continue;
      // High behind the start, a little to the side, so all four baskets show down the track.
      GameObject& eye = *game.scene.FindWithTag("MainCamera");
      const Vec3 from(2.5f, 7.5f, -9.0f);
      eye.transform().SetPositionAndRotation(
          from, glm::quatLookAtLH(glm::normalize(Vec3(0.0f, 1.0f, 40.0f) - from), Vec3(0, 1, 0)));
      renderer.DrawScene(game.scene, kWidth, kHeight);
      pictures[n].rgba = ReadFramePixels(kWidth, kHeight);
      if (const char* dir = std::getenv("SWISHLINE_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(WritePng(std::string(dir) + "/environment-" + std::to_string(n) + ".png",
                             kWidth, kHeight, pictures[n].rgba, &error))
            << error;
      }
    }
  }
  ASSERT_EQ(pictures.size(), kEnvironments.size()) << "the race build drew every environment";

  for (const auto& [n, picture] : pictures) {
    EXPECT_LE(Distance(picture.At(kWidth / 2, 1), kEnvironments.at(n).sky), 8)
        << "environment " << n << ": the sky at the top of the picture";
    for (const auto& [m, other] : pictures) {
      // The same environment drawn twice differs by a few units at most.
      if (m > n) {
        EXPECT_GT(SceneryDifference(picture, other), 50)
            << "environments " << n << " and " << m << " look alike below the sky";
      }
    }
  }
}

}  // namespace
}  // namespace swish::testing
