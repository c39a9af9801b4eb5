// The game's screenshot under a virtual display: `swishline --screenshot` draws the demo stage in
// a real window, and the picture shows its sky, its fog and its UI where the camera puts them.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/demo/DemoLayout.h"
#include "content/demo/DemoStage.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/platform/render/GlTestDisplay.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

struct Rgb {
  int r, g, b;
};
int Distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
Rgb ToRgb(Color32 c) { return {c.r, c.g, c.b}; }

// The picture, top row first.
struct Picture {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

  Rgb At(int x, int y) const {
    const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

// The frame `swishline --screenshot` saves after 120 frames, taken once for all the tests; and
// the same stage built here, whose camera tells where each world point lands in the picture.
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
    BuildDemoStage(stage.scene);
    stage.scene.Start();
  }

  // Where a world point shows in the picture, in pixels from the top left.
  glm::ivec2 Project(const Vec3& world) {
    const Camera* camera = Camera::Main(stage.scene);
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

  SceneFixture stage;
  static inline std::filesystem::path* dir_ = nullptr;
  static inline Picture* picture_ = nullptr;
  static inline int status_ = -1;
};

TEST_F(ScreenshotTest, TheSkyIsTheCamerasBackgroundColour) {
  // High over the far end of the street, above every roof.
  EXPECT_LE(Distance(At(Vec3(3.0f, 24.0f, 120.0f)), ToRgb(demo::kSkyColor)), 6);
}

TEST_F(ScreenshotTest, FogTintsTheFarHousesTowardsTheFogColour) {
  const Rgb fog = ToRgb(demo::kFogColor);
  const Rgb near = At(demo::kNearFacadePoint);
  const Rgb far = At(demo::kFarFacadePoint);
  EXPECT_GT(Distance(near, fog), 120) << "the near shop front shows its own colour";
  EXPECT_LT(Distance(far, fog) * 2, Distance(near, fog)) << "the far one is mostly fog";
}

TEST_F(ScreenshotTest, TheScoreLabelIsDrawnOverTheScene) {
  Canvas::Of(stage.scene).SetScreenSize(picture_->width, picture_->height);
  const Text* score = stage.scene.Find("ScoreText")->GetComponent<Text>();
  const UiRect rect = score->ScreenRect();
  // Pixels of a colour in the label's rectangle.
  auto count = [&](Color32 colour) {
    int found = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max().y); ++y)
      for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max().x); ++x)
        found += Distance(picture_->At(x, y), ToRgb(colour)) <= 24;
    return found;
  };
  // Behind the label are sky and pastel houses: neither its white nor the dark blue of its
  // outline is there, so both come from the digits.
  EXPECT_GT(count(score->setup.color), 200) << "the digits' strokes";
  EXPECT_GT(count(score->setup.outlineColor), 100) << "their outline";
}

}  // namespace
}  // namespace swish::testing
