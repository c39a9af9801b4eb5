/*
 * Checks the segments that outline a plane, for three normals: four edges of a square, two
 * diagonals and the normal itself, in that fixed order, which the index ranges rely on.
 */
#include <gtest/gtest.h>

#include "platform/render/PlaneOutline.h"

namespace swish {
namespace {

TEST(PlaneOutlineTest, ASquareAcrossTheNormalWithItsDiagonalsAndTheNormalsRay) {
  const Vec3 position(1.0f, 2.0f, 3.0f);
  // Lengths 2, 3 and 1.5, so a size that ignored the normal's length would fail; the last lies
  // along no axis.
  for (const Vec3 normal : {Vec3(0, 2, 0), Vec3(3, 0, 0), Vec3(1, -1, 0.5f)}) {
    SCOPED_TRACE(normal.x);
    const auto lines = PlaneOutline(normal, position);
    const float r = glm::length(normal);
    for (int i = 0; i < 4; ++i) {
      const DebugLines::Segment& edge = lines[std::size_t(i)];
      EXPECT_EQ(edge.color, (Color32{255, 0, 0, 255}));
      EXPECT_NEAR(glm::length(edge.from - position), r, 1e-4f) << "corners at the normal's length";
      EXPECT_NEAR(glm::dot(edge.from - position, normal), 0.0f, 1e-4f) << "in the plane";
      EXPECT_NEAR(glm::length(edge.to - edge.from), r * std::sqrt(2.0f), 1e-4f) << "a square";
      // The modulo takes edge 3 back to the start of edge 0.
      EXPECT_EQ(edge.to, lines[std::size_t((i + 1) % 4)].from) << "a closed outline";
    }
    for (int i = 4; i < 6; ++i)
      EXPECT_NEAR(glm::length(lines[std::size_t(i)].to - lines[std::size_t(i)].from), 2.0f * r,
                  1e-4f)
          << "diagonals through the centre";
    EXPECT_EQ(lines[6].from, position);
    EXPECT_EQ(lines[6].to, position + normal);
    EXPECT_EQ(lines[6].color, (Color32{0, 255, 0, 255}));
  }
}

}  // namespace
}  // namespace swish
