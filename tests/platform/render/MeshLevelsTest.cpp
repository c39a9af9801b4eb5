#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshLevels.h"
#include "platform/render/MeshShapes.h"

namespace swish::testing {
namespace {

// The stand-ins of a ball, a box and a thin pole: the ball takes its coarser shape first, the
// pole goes next, and a level that saves nothing more is left out.
TEST(MeshLevelsTest, EachLevelTakesWhatItsBudgetAllowsAndTheErrorsAddUpToIt) {
  const Mesh ball = MakeSphere(1.0f);
  ASSERT_NE(ball.coarser.mesh, nullptr);
  const float ballError = ball.coarser.error;
  ASSERT_LT(ballError, 0.1f);
  const Mesh pole = MakeBox(Vec3(0.05f, 3.0f, 0.05f));  // leaving it out counts as 0.15

  MeshLevels levels({0.1f, 0.2f, 0.3f});
  levels.Append(ball, glm::translate(Mat4(1.0f), Vec3(3, 0, 0)), 0, 2);
  levels.Append(MakeBox(Vec3(1.0f)), Mat4(1.0f), 0);
  levels.Append(pole, Mat4(1.0f), 1);
  const Mesh full = levels.Finish();

  const std::size_t boxTriangles = 12;
  EXPECT_EQ(full.TriangleCount(), ball.TriangleCount() + 2 * boxTriangles);
  ASSERT_NE(full.coarser.mesh, nullptr);
  const Mesh& rounder = *full.coarser.mesh;
  EXPECT_EQ(rounder.TriangleCount(), ball.coarser.mesh->TriangleCount() + 2 * boxTriangles);
  EXPECT_FLOAT_EQ(full.coarser.error, ballError);
  for (const Mesh* level : {&full, &rounder}) {
    ASSERT_EQ(level->bones.size(), level->positions.size()) << "the ball's bone comes along";
    EXPECT_EQ(level->bones.front(), 2) << "the first part's own bone";
  }

  ASSERT_NE(rounder.coarser.mesh, nullptr);
  const Mesh& poleless = *rounder.coarser.mesh;
  ASSERT_EQ(poleless.subMeshes.size(), 2u) << "every level keeps the full mesh's submeshes";
  EXPECT_TRUE(poleless.subMeshes[1].empty());
  EXPECT_NEAR(full.coarser.error + rounder.coarser.error, 0.15f, 1e-5f);
  EXPECT_EQ(poleless.coarser.mesh, nullptr) << "the 0.3 budget saves nothing more";
}

// The budget is in the mesh's units: a part made bigger strays as much farther.
TEST(MeshLevelsTest, APartStretchedStraysAsFarTimesTheStretch) {
  for (const float scale : {1.0f, 2.0f}) {
    MeshLevels levels({0.1f});
    levels.Append(MakeSphere(1.0f), glm::scale(Mat4(1.0f), Vec3(scale)));
    const Mesh full = levels.Finish();
    EXPECT_EQ(full.coarser.mesh != nullptr, scale == 1.0f) << "scale " << scale;
  }
}

}  // namespace
}  // namespace swish::testing
