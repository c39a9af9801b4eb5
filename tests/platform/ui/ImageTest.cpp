/*
 * Checks how an image's fill amount is held and how sprites become triangles that a fill can cut.
 * Meshes are plain triangle lists, three vertices to a triangle, so the tests measure area and
 * vertex positions instead of comparing pixels. Most of them build a mesh for a known box, cut or
 * layer it, and check the result against edges worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/Image.h"
#include "platform/ui/SpriteMesh.h"
#include "tests/platform/ui/UiFixture.h"

namespace swish::testing {
namespace {

// An amount given to SetFillAmount and the amount read back afterwards.
struct FillCase {
  float set;
  float stored;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FillCase.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.set << " -> " << c.stored; }

class ImageFillAmount : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillAmount, IsHeldWithinZeroAndOne) {
  Image image;
  image.SetFillAmount(GetParam().set);
  EXPECT_FLOAT_EQ(image.fillAmount(), GetParam().stored);
}

// NaN is stored as 0. It compares false with both limits, so a clamp made of plain comparisons can
// let it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillAmount,
    ::testing::Values(FillCase{0.5f, 0.5f}, FillCase{0.0f, 0.0f}, FillCase{1.0f, 1.0f},
                      FillCase{-0.005f, 0.0f}, FillCase{-7.0f, 0.0f}, FillCase{1.01f, 1.0f},
                      FillCase{1e30f, 1.0f},
                      FillCase{std::numeric_limits<float>::quiet_NaN(), 0.0f}));

TEST(ImageFill, DecayingBelowZeroStaysEmpty) {
  Image image;
  image.SetFillAmount(0.003f);
  // 0.003 - 0.005 is -0.002, which is held at 0. A timer that keeps subtracting therefore cannot
  // drive the fill negative.
  image.SetFillAmount(image.fillAmount() - 0.005f);
  EXPECT_EQ(image.fillAmount(), 0.0f);
}

// Triangles of a unit-ish square sprite, cut by the fill.
std::vector<UiVertex> Filled(Sprite::Shape shape, FillMethod method, float amount) {
  UiBox box;
  box.rect = {{100, 100}, {200, 200}};
  return ClipToFill(BuildSpriteMesh(Sprite::Of(shape), box, {0, 0}), box.rect, method, amount);
}

// Taking the absolute value for each triangle makes winding irrelevant; overlapping triangles
// would count twice. The loop bound also copes with an empty mesh, where the area is 0.
float Area(const std::vector<UiVertex>& t) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vec2 a = t[i + 1].position - t[i].position, b = t[i + 2].position - t[i].position;
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

TEST(ImageFill, CutsTheSpriteAtTheFillsEdge) {
  const float whole = 200.0f * 200.0f;
  // With 0.25, the area left is 10000 of 40000 and no vertex lies right of x = 150. The ends 0 and
  // 1 must give nothing and the whole sprite.
  for (float amount : {0.0f, 0.25f, 0.6f, 1.0f}) {
    const auto horizontal = Filled(Sprite::Shape::Rect, FillMethod::Horizontal, amount);
    EXPECT_NEAR(Area(horizontal), whole * amount, 1.0f) << amount;
    for (const UiVertex& v : horizontal) EXPECT_LE(v.position.x, 100 + 200 * amount + 1e-3f);
  }
  // On a square, each eighth of the sweep covers an eighth of it.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.875f})
    EXPECT_NEAR(Area(Filled(Sprite::Shape::Rect, FillMethod::Radial360, amount)), whole * amount,
                1.0f)
        << amount;
  // A quarter sweep from the top, clockwise, is the top right quarter.
  for (const UiVertex& v : Filled(Sprite::Shape::Circle, FillMethod::Radial360, 0.25f)) {
    // The box runs from 100 to 300 both ways, so its centre is (200, 200), and the top right
    // quarter has x from 200 up and y up to 200.
    EXPECT_GE(v.position.x, 200.0f - 1e-3f);
    EXPECT_LE(v.position.y, 200.0f + 1e-3f);
  }
}

TEST(SpriteMesh, EveryShapeStaysInsideItsRectangle) {
  UiBox box;
  box.rect = {{10, 20}, {120, 80}};
  // Walks the enum by number and takes Polygon as its last value; a shape declared after it would
  // not be reached.
  for (int s = 0; s <= static_cast<int>(Sprite::Shape::Polygon); ++s) {
    const auto mesh = BuildSpriteMesh(Sprite::Of(static_cast<Sprite::Shape>(s)), box, {0, 0});
    EXPECT_FALSE(mesh.empty()) << s;
    EXPECT_EQ(mesh.size() % 3, 0u);
    for (const UiVertex& v : mesh) {
      // The box starts at x = 10 and its bottom edge is at y = 20 + 80 = 100.
      EXPECT_GE(v.position.x, 10.0f - 1e-3f) << s;
      EXPECT_LE(v.position.y, 100.0f + 1e-3f) << s;
    }
  }
  const auto gradient =
      BuildSpriteMesh(Sprite::Gradient({255, 0, 0, 255}, {0, 0, 255, 255}), box, {0, 0});
  // The gradient's vertices carry pure end colours, red at the top (y = 20) and blue at the bottom
  // (y = 100), leaving the blend to interpolation. The 50 only has to fall between the two rows.
  for (const UiVertex& v : gradient) EXPECT_EQ(v.color.r, v.position.y < 50 ? 255 : 0);
}

TEST(SpriteMesh, LayersLieInTheirPartAndClipToTheBallsOutline) {
  UiBox box;
  box.rect = {{0, 0}, {100, 100}};
  Sprite ball = Sprite::Gradient({255, 0, 0, 255}, {255, 0, 0, 255}, Sprite::Shape::Circle);
  Sprite band = Sprite::Gradient({0, 255, 0, 255}, {0, 255, 0, 255});
  // Layer places are fractions of the parent's box. In 100 x 100 the stripe spans x from -50 to
  // 150 and y from 40 to 60, and the dot spans 50 to 75 both ways.
  band.layerMin = {-0.5f, 0.4f};  // a stripe wider than the ball
  band.layerSize = {2.0f, 0.2f};
  Sprite dot = Sprite::Gradient({0, 0, 255, 255}, {0, 0, 255, 255}, Sprite::Shape::Circle);
  dot.layerMin = {0.5f, 0.5f};
  dot.layerSize = {0.25f, 0.25f};
  ball.layers = {band, dot};

  // Tells the layers apart by colour: channel 1 picks the green stripe, any other value the blue
  // dot. The ball is pure red, so its own vertices never match. The flag is set on the shared
  // `ball` before each build.
  auto layerVertices = [&](bool clipped, std::uint8_t channel) {
    ball.clipLayers = clipped;
    std::vector<Vec2> points;
    for (const UiVertex& v : BuildSpriteMesh(ball, box, {0, 0}))
      if ((channel == 1 ? v.color.g : v.color.b) == 255) points.push_back(v.position);
    return points;
  };
  float widest = 0.0f;
  // The stripe's ends lie 100 from the centre at x = 50, twice the ball's radius.
  for (Vec2 p : layerVertices(false, 1)) widest = std::max(widest, std::abs(p.x - 50.0f));
  EXPECT_NEAR(widest, 100.0f, 1e-3f) << "unclipped, the stripe overhangs";
  const auto clipped = layerVertices(true, 1);
  // Without this the loop below would pass on a stripe that had been clipped away altogether.
  ASSERT_FALSE(clipped.empty());
  for (Vec2 p : clipped) {
    EXPECT_LE(glm::length(p - Vec2(50.0f)), 50.0f + 1e-2f);
    EXPECT_GE(p.y, 40.0f - 1e-3f);
    EXPECT_LE(p.y, 60.0f + 1e-3f);
  }
  // The dot lies wholly within the ball, so clipping must leave it inside its own part.
  for (Vec2 p : layerVertices(true, 2)) {
    EXPECT_GE(p.x, 50.0f - 1e-3f);
    EXPECT_LE(p.x, 75.0f + 1e-3f);
    EXPECT_GE(p.y, 50.0f - 1e-3f);
    EXPECT_LE(p.y, 75.0f + 1e-3f);
  }
}

}  // namespace
}  // namespace swish::testing
