#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/GlyphDistance.h"

namespace swish {
namespace {

// One glyph texel of the given coverage in the middle of a region with 4 texels of room.
struct Region {
  explicit Region(std::uint8_t coverage) {
    const std::vector<std::uint8_t> glyph{coverage};
    WriteGlyphTexels(glyph, kSide, kSide, kPad, texels.data(), kSide);
  }
  std::uint8_t Coverage(int x, int y) const { return texels[(y * kSide + x) * 2]; }
  float Distance(int x, int y) const {
    return (1.0f - texels[(y * kSide + x) * 2 + 1] / 255.0f) * kGlyphDistanceRange;
  }
  static constexpr int kPad = 4, kSide = 2 * kPad + 1;
  std::vector<std::uint8_t> texels = std::vector<std::uint8_t>(kSide * kSide * 2, 7);
};

TEST(GlyphDistanceTest, MeasuresFromTheEdgeTheCoverageDraws) {
  constexpr float kStep = kGlyphDistanceRange / 255.0f;  // what a byte can tell apart
  struct Case {
    std::uint8_t coverage;
    float edge;  // from the texel's centre, outwards
  };
  for (const Case& c : {Case{255, 0.5f}, Case{128, 0.0f}, Case{192, 0.25f}}) {
    SCOPED_TRACE(int(c.coverage));
    const Region region(c.coverage);
    const int mid = Region::kPad;
    EXPECT_EQ(region.Coverage(mid, mid), c.coverage);
    EXPECT_EQ(region.Distance(mid, mid), 0.0f) << "inside";
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 3}, {2, 2}, {-4, 1}}) {
      const float expected = std::hypot(float(dx), float(dy)) - c.edge;
      EXPECT_NEAR(region.Distance(mid + dx, mid + dy), expected, kStep) << dx << "," << dy;
      EXPECT_EQ(region.Coverage(mid + dx, mid + dy), 0) << "the room is empty";
    }
  }
  // Less than half covered, a texel holds the edge itself and is the only one near it.
  const Region faint(64);
  EXPECT_NEAR(faint.Distance(Region::kPad, Region::kPad), 0.5f - 64 / 255.0f, kStep);
  EXPECT_EQ(faint.Distance(0, Region::kPad), kGlyphDistanceRange);
}

}  // namespace
}  // namespace swish
