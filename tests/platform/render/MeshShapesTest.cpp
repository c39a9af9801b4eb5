#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

#include "platform/render/MeshShapes.h"

namespace swish::testing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Vertices at one place are one corner of the surface, whatever their normals and uvs.
std::tuple<long, long, long> Weld(const Vec3& p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// A closed surface wound one way round uses every edge exactly once in each direction.
void ExpectClosedAndConsistentlyWound(const Mesh& mesh) {
  std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
  for (const auto& indices : mesh.subMeshes) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      for (int k = 0; k < 3; ++k) {
        const auto a = Weld(mesh.positions[indices[i + k]]);
        const auto b = Weld(mesh.positions[indices[i + (k + 1) % 3]]);
        ASSERT_NE(a, b) << "degenerate triangle " << i / 3;
        ++edges[{a, b}];
      }
    }
  }
  for (const auto& [edge, count] : edges) {
    ASSERT_EQ(count, 1) << "an edge is used twice the same way round";
    ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << "an edge borders a hole";
  }
}

// Positive for a closed surface wound outward: the divergence theorem over its triangles.
float SignedVolume(const Mesh& mesh) {
  float volume = 0.0f;
  for (const auto& indices : mesh.subMeshes)
    for (std::size_t i = 0; i < indices.size(); i += 3)
      volume += glm::dot(mesh.positions[indices[i]], glm::cross(mesh.positions[indices[i + 1]],
                                                                mesh.positions[indices[i + 2]]));
  return volume / 6.0f;
}

struct ShapeCase {
  const char* name;
  std::function<Mesh()> make;
  float volume;
  // Where each vertex's normal should point away from (the centre, or the tube's middle).
  std::function<Vec3(const Vec3&)> inside;
};

Vec3 Origin(const Vec3&) { return Vec3(0.0f); }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, IsClosedWoundOutwardWithNormalsPointingOut) {
  const ShapeCase& shape = GetParam();
  const Mesh mesh = shape.make();
  ASSERT_EQ(mesh.subMeshes.size(), 1u);
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
  ExpectClosedAndConsistentlyWound(mesh);
  // Faceted shapes fall a little short of the true volume.
  EXPECT_NEAR(SignedVolume(mesh), shape.volume, shape.volume * 0.06f);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f);
    EXPECT_GT(glm::dot(mesh.normals[i], mesh.positions[i] - shape.inside(mesh.positions[i])), 0.0f)
        << "vertex " << i << " of the " << shape.name;
  }
}

float Area(const Mesh& mesh) {
  float area = 0.0f;
  for (const auto& indices : mesh.subMeshes)
    for (std::size_t i = 0; i < indices.size(); i += 3)
      area += 0.5f *
              glm::length(glm::cross(mesh.positions[indices[i + 1]] - mesh.positions[indices[i]],
                                     mesh.positions[indices[i + 2]] - mesh.positions[indices[i]]));
  return area;
}

// The stand-in for far away is a sound shape of its own, cheaper, and its error accounts for
// what it loses: its surface lies within `error` inside the mesh's, so the volume between the
// two is at most the area times the error.
TEST_P(ShapeTest, CarriesACheaperStandInWhoseErrorBoundsWhatItLoses) {
  const ShapeCase& shape = GetParam();
  const Mesh mesh = shape.make();
  if (std::string(shape.name) == "box") {
    EXPECT_EQ(mesh.coarser.mesh, nullptr) << "nothing to save on a box";
    return;
  }
  ASSERT_NE(mesh.coarser.mesh, nullptr);
  const Mesh& coarse = *mesh.coarser.mesh;
  EXPECT_EQ(coarse.subMeshes.size(), mesh.subMeshes.size());
  EXPECT_LT(coarse.TriangleCount() * 3, mesh.TriangleCount() * 2);
  EXPECT_EQ(coarse.coarser.mesh, nullptr);
  ExpectClosedAndConsistentlyWound(coarse);
  const float lost = SignedVolume(mesh) - SignedVolume(coarse);
  EXPECT_GT(lost, 0.0f);
  EXPECT_LE(lost, Area(mesh) * mesh.coarser.error);
  EXPECT_LT(mesh.coarser.error, 0.1f) << "a stand-in of the same shape, not a blob";
}

TEST(MeshShapes, AShapeAtItsFewestStepsHasNoStandIn) {
  EXPECT_EQ(MakeCylinder(0.5f, 1.0f, 3).coarser.mesh, nullptr);
  EXPECT_EQ(MakeRoundedBox(Vec3(1), 0.1f, 1).coarser.mesh, nullptr);
  EXPECT_EQ(MakeTorus(1.0f, 0.2f, 3, 3).coarser.mesh, nullptr);
  EXPECT_NE(MakeSphere(1.0f, 4, 4).coarser.mesh, nullptr) << "fewer rings still";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"box", [] { return MakeBox(Vec3(1, 2, 3)); }, 6.0f, Origin},
        ShapeCase{"rounded box", [] { return MakeRoundedBox(Vec3(1, 2, 3), 0.2f, 3); },
                  6.0f - (12.0f - 3.0f * kPi) * 0.04f * 0.5f - 0.2f * 0.2f * 0.2f * 0.5f, Origin},
        ShapeCase{"sphere", [] { return MakeSphere(0.5f, 32, 16); }, 4.0f / 3.0f * kPi * 0.125f,
                  Origin},
        ShapeCase{"cylinder", [] { return MakeCylinder(0.5f, 2.0f, 32); }, kPi * 0.25f * 2.0f,
                  Origin},
        ShapeCase{"capsule", [] { return MakeCapsule(0.5f, 3.0f, 32, 8); },
                  kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, Origin},
        // No straight part left: the two halves meet at one equator.
        ShapeCase{"short capsule", [] { return MakeCapsule(0.5f, 0.6f, 32, 8); },
                  4.0f / 3.0f * kPi * 0.125f, Origin},
        ShapeCase{"cone", [] { return MakeCone(1.0f, 2.0f, 48); }, kPi * 2.0f / 3.0f,
                  [](const Vec3&) { return Vec3(0, -0.5f, 0); }},
        ShapeCase{"torus", [] { return MakeTorus(1.0f, 0.25f, 48, 16); },
                  2.0f * kPi* kPi * 1.0f * 0.0625f,
                  [](const Vec3& p) { return glm::normalize(Vec3(p.x, 0, p.z)); }}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) {
      std::string name = param.param.name;
      std::erase(name, ' ');
      return name;
    });

TEST(MeshShapes, PlaneFacesUpAndWindsAroundItsNormal) {
  const Mesh plane = MakePlane(2.0f, 4.0f);
  const auto& t = plane.subMeshes[0];
  ASSERT_EQ(t.size(), 6u);
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const Vec3 n = glm::cross(plane.positions[t[i + 1]] - plane.positions[t[i]],
                              plane.positions[t[i + 2]] - plane.positions[t[i]]);
    EXPECT_GT(n.y, 0.0f);
  }
  for (const Vec3& p : plane.positions) {
    EXPECT_FLOAT_EQ(std::abs(p.x), 1.0f);
    EXPECT_FLOAT_EQ(std::abs(p.z), 2.0f);
  }
}

TEST(Mesh, AppendedPartsKeepTheirSlotsBonesAndOutwardWindingEvenWhenMirrored) {
  Mesh figure;
  figure.Append(MakeBox(Vec3(1)), Mat4(1.0f), 1);
  // A mirrored copy, like the left shoe made from the right one.
  figure.Append(MakeSphere(0.5f), glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)), 0, 2);
  ASSERT_EQ(figure.subMeshes.size(), 2u);
  EXPECT_EQ(figure.subMeshes[1].size(), MakeBox(Vec3(1)).subMeshes[0].size());
  ASSERT_EQ(figure.bones.size(), figure.VertexCount());
  EXPECT_EQ(figure.bones.front(), 0);
  EXPECT_EQ(figure.bones.back(), 2);
  Mesh sphereOnly;
  sphereOnly.subMeshes = {figure.subMeshes[0]};
  sphereOnly.positions = figure.positions;
  EXPECT_GT(SignedVolume(sphereOnly), 0.0f);
  ExpectClosedAndConsistentlyWound(sphereOnly);
}

}  // namespace
}  // namespace swish::testing
