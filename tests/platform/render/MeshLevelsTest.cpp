#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshLevels.h"
#include "platform/render/MeshShapes.h"

namespace swish::testing {
namespace {

// Every array of the two meshes, to the bit.
void ExpectSameArrays(const Mesh& made, const Mesh& expected, const char* level) {
  EXPECT_EQ(made.positions, expected.positions) << level;
  EXPECT_EQ(made.normals, expected.normals) << level;
  EXPECT_EQ(made.uvs, expected.uvs) << level;
  EXPECT_EQ(made.bones, expected.bones) << level;
  EXPECT_EQ(made.subMeshes, expected.subMeshes) << level;
}

// The stand-ins of a ball, a box and a thin pole: the ball takes its coarser shape first, the
// pole goes next, and a level that saves nothing more is left out. Each level is made when asked
// for, and is the very mesh the parts appended one by one give.
TEST(MeshLevelsTest, EachLevelTakesWhatItsBudgetAllowsAndIsMadeAsTheAppendedParts) {
  const Shape ballShape = Shape::Sphere(1.0f);
  const Mesh ball = ballShape.Make();
  ASSERT_NE(ball.coarser.mesh, nullptr);
  const float ballError = ball.coarser.error;
  ASSERT_LT(ballError, 0.1f);
  const Shape pole = Shape::Box(Vec3(0.05f, 3.0f, 0.05f));  // leaving it out counts as 0.15
  const Mat4 ballAt = glm::translate(Mat4(1.0f), Vec3(3, 0, 0));
  const Mat4 mirrored = glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 2.0f));

  MeshLevels levels({0.1f, 0.2f, 0.3f});
  levels.Append(ballShape, ballAt, 0, 2);
  levels.Append(Shape::Box(Vec3(1.0f)), mirrored, 0);
  levels.Append(pole, Mat4(1.0f), 1);
  const Mesh full = levels.Finish();
  ASSERT_TRUE(full.recipe) << "made when drawn";
  EXPECT_TRUE(full.positions.empty());

  const std::size_t boxTriangles = 12;
  EXPECT_EQ(full.TriangleCount(), ball.TriangleCount() + 2 * boxTriangles);
  ASSERT_NE(full.coarser.mesh, nullptr);
  const Mesh& rounder = *full.coarser.mesh;
  EXPECT_EQ(rounder.TriangleCount(), ball.coarser.mesh->TriangleCount() + 2 * boxTriangles);
  EXPECT_FLOAT_EQ(full.coarser.error, ballError);
  ASSERT_NE(rounder.coarser.mesh, nullptr);
  const Mesh& poleless = *rounder.coarser.mesh;
  ASSERT_EQ(poleless.SubMeshCount(), 2u) << "every level keeps the full mesh's submeshes";
  EXPECT_EQ(poleless.IndexCount(1), 0u);
  EXPECT_NEAR(full.coarser.error + rounder.coarser.error, 0.15f, 1e-5f);
  EXPECT_EQ(poleless.coarser.mesh, nullptr) << "the 0.3 budget saves nothing more";

  // The same levels appended eagerly, part by part.
  Mesh eagerFull, eagerRounder, eagerPoleless;
  for (Mesh* eager : {&eagerFull, &eagerRounder, &eagerPoleless}) {
    eager->Append(eager == &eagerFull ? ball : *ball.coarser.mesh, ballAt, 0, 2);
    eager->Append(MakeBox(Vec3(1.0f)), mirrored, 0);
    if (eager != &eagerPoleless) eager->Append(pole.Make(), Mat4(1.0f), 1, 0);
  }
  eagerPoleless.subMeshes.resize(2);
  const struct {
    const Mesh* level;
    const Mesh* eager;
    const char* name;
  } cases[] = {{&full, &eagerFull, "full"},
               {&rounder, &eagerRounder, "rounder"},
               {&poleless, &eagerPoleless, "poleless"}};
  for (const auto& c : cases) {
    const Mesh made = c.level->recipe();
    ExpectSameArrays(made, *c.eager, c.name);
    EXPECT_EQ(made.VertexCount(), c.level->VertexCount()) << c.name;
    for (std::size_t i = 0; i < made.subMeshes.size(); ++i)
      EXPECT_EQ(made.IndexCount(i), c.level->IndexCount(i)) << c.name;
    ASSERT_EQ(made.bones.size(), made.positions.size()) << "the ball's bone comes along";
    EXPECT_EQ(made.bones.front(), 2) << "the first part's own bone";
    ExpectSameArrays(c.level->recipe(), made, "made again");
  }
}

// The budget is in the mesh's units: a part made bigger strays as much farther.
TEST(MeshLevelsTest, APartStretchedStraysAsFarTimesTheStretch) {
  for (const float scale : {1.0f, 2.0f}) {
    MeshLevels levels({0.1f});
    levels.Append(Shape::Sphere(1.0f), glm::scale(Mat4(1.0f), Vec3(scale)));
    const Mesh full = levels.Finish();
    EXPECT_EQ(full.coarser.mesh != nullptr, scale == 1.0f) << "scale " << scale;
  }
}

TEST(MeshLevelsTest, NothingAppendedIsAnEmptyMesh) {
  const Mesh mesh = MeshLevels({0.1f}).Finish();
  EXPECT_FALSE(mesh.recipe);
  EXPECT_EQ(mesh.VertexCount(), 0u);
  EXPECT_EQ(mesh.SubMeshCount(), 0u);
}

}  // namespace
}  // namespace swish::testing
