// The game's screenshot under a virtual display: `swishline --screenshot` draws the game in a real
// window, and the picture shows the first level's track in the city streets under their sky.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/GameScene.h"
#include "content/track/TrackGeometry.h"
#include "platform/render/Camera.h"
#include "tests/game/GameServices.h"
#include "tests/platform/render/GlTestDisplay.h"
#include "tests/platform/scene/SceneFixture.h"
#include "tests/support/GameStatics.h"

namespace swish::testing {
namespace {

struct Rgb {
  int r, g, b;
};
int Distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The picture, top row first.
struct Picture {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

  Rgb At(int x, int y) const {
    const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

// The frame `swishline --screenshot` saves after 120 frames on a fresh store, taken once for all
// the tests; and the same game built here, whose camera tells where each world point lands in
// the picture.
class ScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!HaveXvfbRun()) return;
    dir_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                     ("swishline-screenshot-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*dir_);
    const std::string png = (*dir_ / "out.png").string();
    status_ = RunUnderXvfb(std::string("'") + SWISHLINE_BINARY + "' --screenshot '" + png +
                           "' --frames 120 --data-dir '" + dir_->string() + "'");
    picture_ = new Picture();
    int channels = 0;
    picture_->pixels.reset(
        stbi_load(png.c_str(), &picture_->width, &picture_->height, &channels, 3));
  }
  static void TearDownTestSuite() {
    delete picture_;
    if (dir_) std::filesystem::remove_all(*dir_);
    delete dir_;
    picture_ = nullptr;
    dir_ = nullptr;
  }

  void SetUp() override {
    if (!HaveXvfbRun()) GTEST_SKIP() << "no xvfb-run";
    ASSERT_EQ(status_, 0) << "swishline --screenshot failed";
    ASSERT_TRUE(picture_->pixels) << "no readable PNG: " << stbi_failure_reason();
    ResetGameStatics();
    BuildGameScene(game.scene);
    game.scene.Start();
    game.Step();
  }

  void TearDown() override { ResetGameStatics(); }

  // Where a world point shows in the picture, in pixels from the top left.
  glm::ivec2 Project(const Vec3& world) {
    const Camera* camera = Camera::Main(game.scene);
    const float aspect = static_cast<float>(picture_->width) / static_cast<float>(picture_->height);
    const Vec4 clip = camera->ProjectionMatrix(aspect) * camera->ViewMatrix() * Vec4(world, 1.0f);
    const Vec2 ndc = Vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x + 1.0f) * 0.5f * static_cast<float>(picture_->width)),
            static_cast<int>((1.0f - ndc.y) * 0.5f * static_cast<float>(picture_->height))};
  }
  Rgb At(const Vec3& world) {
    const glm::ivec2 p = Project(world);
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < picture_->width && p.y < picture_->height)
        << "off the picture: " << p.x << ", " << p.y;
    return picture_->At(std::clamp(p.x, 0, picture_->width - 1),
                        std::clamp(p.y, 0, picture_->height - 1));
  }

  GameServices services;
  SceneFixture game{services.services()};
  static inline std::filesystem::path* dir_ = nullptr;
  static inline Picture* picture_ = nullptr;
  static inline int status_ = -1;
};

TEST_F(ScreenshotTest, TheSkyIsTheCitysTeal) {
  // Straight up from the far end of the avenue, above every roof.
  EXPECT_LE(Distance(picture_->At(picture_->width / 2, 2), Rgb{108, 207, 203}), 8);
}

TEST_F(ScreenshotTest, TheFirstBasketStandsOnTheTrack) {
  // The first segment starts at z -6: its rim is orange, its board white, its road asphalt.
  const float basketZ = -6.0f + track::kBasketZ;
  const Rgb rim = At(Vec3(0.0f, track::kRimHeight, basketZ - track::kRimRadius));
  EXPECT_GT(rim.r, 180) << "orange rim";
  EXPECT_LT(rim.b, 110) << "orange rim";
  const Rgb board = At(Vec3(0.6f, track::kRimHeight + 0.7f, basketZ + 0.8f));
  EXPECT_GT(std::min({board.r, board.g, board.b}), 190) << "white board";
  const Rgb road =
      At(Vec3(2.0f, 0.0f, 10.0f));  // a rival's lane beyond the basket, clear of the menu
  EXPECT_LT(std::max({road.r, road.g, road.b}), 140) << "dark road";
}

}  // namespace
}  // namespace swish::testing
