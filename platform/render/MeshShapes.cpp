#include "platform/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace swish {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

std::uint32_t AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, const Vec2& uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, b, c});
}

Mesh EmptyMesh() {
  Mesh mesh;
  mesh.subMeshes.resize(1);
  return mesh;
}

// One face of a box: the rectangle spanned by half-axes u and v around `center`, where u x v
// points out. `cu` and `cv` are its grid lines from -1 to 1 along u and v; `shape` moves each
// grid point (given in box space, with the face's normal) to its place and answers its normal.
template <typename Shape>
void AddFaceGrid(Mesh& mesh, const Vec3& center, const Vec3& u, const Vec3& v,
                 const std::vector<float>& cu, const std::vector<float>& cv, Shape shape) {
  const Vec3 faceNormal = glm::normalize(glm::cross(u, v));
  const auto nu = static_cast<std::uint32_t>(cu.size());
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (float b : cv) {
    for (float a : cu) {
      Vec3 normal;
      const Vec3 position = shape(center + u * a + v * b, faceNormal, normal);
      AddVertex(mesh, position, normal, Vec2(0.5f + 0.5f * a, 0.5f + 0.5f * b));
    }
  }
  for (std::uint32_t j = 0; j + 1 < cv.size(); ++j) {
    for (std::uint32_t i = 0; i + 1 < nu; ++i) {
      const std::uint32_t a = first + j * nu + i;
      AddTriangle(mesh, a, a + 1, a + nu + 1);
      AddTriangle(mesh, a, a + nu + 1, a + nu);
    }
  }
}

// The six faces of the box with half extents `half`; `coordsFor(halfExtent)` gives the grid
// lines along an axis of that half extent. Neighbouring faces make the same points along their
// shared border, so the surface is closed.
template <typename Coords, typename Shape>
void AddBoxFaces(Mesh& mesh, const Vec3& half, Coords coordsFor, Shape shape) {
  const Vec3 x(half.x, 0, 0), y(0, half.y, 0), z(0, 0, half.z);
  const std::vector<float> cx = coordsFor(half.x), cy = coordsFor(half.y), cz = coordsFor(half.z);
  AddFaceGrid(mesh, x, y, z, cy, cz, shape);
  AddFaceGrid(mesh, -x, z, y, cz, cy, shape);
  AddFaceGrid(mesh, y, z, x, cz, cx, shape);
  AddFaceGrid(mesh, -y, x, z, cx, cz, shape);
  AddFaceGrid(mesh, z, x, y, cx, cy, shape);
  AddFaceGrid(mesh, -z, y, x, cy, cx, shape);
}

// A point of a lathe profile: distance from the y axis, height, and the outward normal in the
// (distance, height) half plane.
struct ProfilePoint {
  float radius, y;
  Vec2 normal;
};

// Sweeps a profile, listed from bottom to top, around the y axis. A point on the axis (radius 0)
// closes the surface there with a fan instead of degenerate quads.
void AddLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (std::size_t j = 0; j < profile.size(); ++j) {
    const ProfilePoint& p = profile[j];
    for (int s = 0; s <= segments; ++s) {
      // The seam column repeats column 0 exactly, so the surface closes without cracks.
      const float angle = kTau * static_cast<float>(s % segments) / static_cast<float>(segments);
      const Vec3 around(std::cos(angle), 0.0f, std::sin(angle));
      AddVertex(mesh, Vec3(around.x * p.radius, p.y, around.z * p.radius),
                glm::normalize(around * p.normal.x + Vec3(0, p.normal.y, 0)),
                Vec2(static_cast<float>(s) / static_cast<float>(segments),
                     static_cast<float>(j) / static_cast<float>(profile.size() - 1)));
    }
  }
  for (std::uint32_t j = 0; j + 1 < profile.size(); ++j) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = first + j * columns + s, b = a + 1;
      const std::uint32_t d = a + columns, c = d + 1;
      if (profile[j + 1].radius > 0.0f) AddTriangle(mesh, a, d, c);
      if (profile[j].radius > 0.0f) AddTriangle(mesh, a, c, b);
    }
  }
}

// A flat disc at height y, facing up or down.
void AddCap(Mesh& mesh, float radius, float y, bool facingUp, int segments) {
  const Vec3 normal(0, facingUp ? 1.0f : -1.0f, 0);
  const std::uint32_t center = AddVertex(mesh, Vec3(0, y, 0), normal, Vec2(0.5f));
  const auto ring = static_cast<std::uint32_t>(mesh.positions.size());
  for (int s = 0; s < segments; ++s) {
    const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
    const float c = std::cos(angle), sn = std::sin(angle);
    AddVertex(mesh, Vec3(c * radius, y, sn * radius), normal,
              Vec2(0.5f + 0.5f * c, 0.5f + 0.5f * sn));
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    const std::uint32_t a = ring + s, b = ring + (s + 1) % static_cast<std::uint32_t>(segments);
    if (facingUp) {
      AddTriangle(mesh, center, b, a);
    } else {
      AddTriangle(mesh, center, a, b);
    }
  }
}

// Quarter circle of a hemisphere centred at height `centerY`, from the pole to the equator
// (bottom) or from the equator to the pole (top), in `rings` steps.
void AddHemisphereProfile(std::vector<ProfilePoint>& profile, float radius, float centerY, bool top,
                          int rings) {
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rings);
    const float angle = (top ? t : t - 1.0f) * std::numbers::pi_v<float> / 2.0f;
    // Exact zero at the poles, so the lathe closes them with fans.
    const bool pole = (top && i == rings) || (!top && i == 0);
    const float c = pole ? 0.0f : std::cos(angle), s = std::sin(angle);
    profile.push_back({radius * c, centerY + radius * s, Vec2(c, s)});
  }
}

// Two hemispheres `middle` above and below the centre, joined by a straight tube.
Mesh MakeRoundedLathe(float radius, float middle, int segments, int bottomRings, int topRings) {
  Mesh mesh = EmptyMesh();
  std::vector<ProfilePoint> profile;
  AddHemisphereProfile(profile, radius, -middle, false, bottomRings);
  if (middle <= 0.0f) profile.pop_back();  // one equator, not a ring of zero height
  AddHemisphereProfile(profile, radius, middle, true, topRings);
  AddLathe(mesh, profile, std::max(3, segments));
  return mesh;
}

// A tube narrowing from `bottomRadius` to `topRadius` (0: a point), with flat caps.
Mesh MakeFrustum(float bottomRadius, float topRadius, float height, int segments) {
  Mesh mesh = EmptyMesh();
  segments = std::max(3, segments);
  const float h = height * 0.5f;
  const Vec2 slope = glm::normalize(Vec2(height, bottomRadius - topRadius));
  AddLathe(mesh, {{bottomRadius, -h, slope}, {topRadius, h, slope}}, segments);
  AddCap(mesh, bottomRadius, -h, false, segments);
  if (topRadius > 0.0f) AddCap(mesh, topRadius, h, true, segments);
  return mesh;
}

Mesh BoxSteps(const Vec3& size) {
  Mesh mesh = EmptyMesh();
  AddBoxFaces(
      mesh, size * 0.5f,
      [](float) {
        return std::vector<float>{-1.0f, 1.0f};
      },
      [](const Vec3& p, const Vec3& faceNormal, Vec3& normal) {
        normal = faceNormal;
        return p;
      });
  return mesh;
}

}  // namespace

Mesh MakeBox(const Vec3& size) {
  // A level builds thousands of boxes: each is the unit box stretched, which gives the very
  // same numbers (every coordinate is one half extent times a grid line) at a fraction of the
  // work. Flat or inside-out sizes take the long way, normals and all.
  if (!glm::all(glm::greaterThan(size, Vec3(0.0f)))) return BoxSteps(size);
  static const Mesh unit = BoxSteps(Vec3(1.0f));
  Mesh mesh = unit;
  for (Vec3& p : mesh.positions) p *= size;
  return mesh;
}

namespace {

Mesh RoundedBoxSteps(const Vec3& size, float radius, int segments) {
  const Vec3 half = size * 0.5f;
  radius = std::min(radius, std::min(half.x, std::min(half.y, half.z)));
  if (radius <= 0.0f || segments < 1) return MakeBox(size);
  // Each face's grid has `segments` steps through each rounded border and one flat step
  // across the middle; every grid point is pushed out from the inner box by `radius`.
  const auto coordsFor = [&](float halfExtent) {
    const float flat = (halfExtent - radius) / halfExtent;
    std::vector<float> coords;
    for (int i = 0; i <= segments; ++i)
      coords.push_back(-1.0f +
                       (1.0f - flat) * static_cast<float>(i) / static_cast<float>(segments));
    // With no flat middle the two borders meet in one grid line.
    for (int i = flat > 0.0f ? 0 : 1; i <= segments; ++i)
      coords.push_back(flat + (1.0f - flat) * static_cast<float>(i) / static_cast<float>(segments));
    return coords;
  };
  const Vec3 inner = half - Vec3(radius);
  Mesh mesh = EmptyMesh();
  AddBoxFaces(mesh, half, coordsFor, [&](const Vec3& p, const Vec3&, Vec3& normal) {
    // Every grid point lies on the outer box, at least `radius` away from the inner one.
    const Vec3 core = glm::clamp(p, -inner, inner);
    normal = glm::normalize(p - core);
    return core + normal * radius;
  });
  return mesh;
}

Mesh SphereSteps(float radius, int segments, int rings) {
  return MakeRoundedLathe(radius, 0.0f, segments, std::max(1, rings / 2),
                          std::max(1, rings - rings / 2));
}

Mesh CapsuleSteps(float radius, float height, int segments, int rings) {
  return MakeRoundedLathe(radius, std::max(0.0f, height * 0.5f - radius), segments,
                          std::max(1, rings), std::max(1, rings));
}

Mesh TorusSteps(float radius, float tubeRadius, int segments, int tubeSegments) {
  Mesh mesh = EmptyMesh();
  tubeSegments = std::max(3, tubeSegments);
  std::vector<ProfilePoint> profile;
  // Around the tube from its inside bottom, so that the lathe's outward side is the tube's.
  for (int i = 0; i <= tubeSegments; ++i) {
    const float angle =
        kTau * static_cast<float>(i % tubeSegments) / static_cast<float>(tubeSegments) -
        std::numbers::pi_v<float>;
    const float c = std::cos(angle), s = std::sin(angle);
    profile.push_back({radius + tubeRadius * c, tubeRadius * s, Vec2(c, s)});
  }
  AddLathe(mesh, profile, std::max(3, segments));
  return mesh;
}

// How far a circle's polygon of `steps` sides strays inside the circle, at most.
float Sagitta(float radius, int steps) {
  return radius * (1.0f - std::cos(std::numbers::pi_v<float> / static_cast<float>(steps)));
}

// Half the steps, but no fewer than a lathe can close with.
int Halved(int steps, int least) { return std::max(least, steps / 2); }

Mesh WithCoarser(Mesh fine, Mesh coarse, float error) {
  fine.coarser = {std::make_shared<const Mesh>(std::move(coarse)), error};
  return fine;
}

// A cylinder or a cone, with its stand-in: only the steps around change.
Mesh FrustumWithCoarser(float bottomRadius, float topRadius, float height, int segments) {
  Mesh mesh = MakeFrustum(bottomRadius, topRadius, height, segments);
  const int s = Halved(segments, 3);
  if (s == std::max(3, segments)) return mesh;
  return WithCoarser(std::move(mesh), MakeFrustum(bottomRadius, topRadius, height, s),
                     Sagitta(std::max(bottomRadius, topRadius), s));
}

}  // namespace

// Each round shape carries a stand-in with half its steps for far away; its error is how far
// the stand-in's polygons stray inside the true surface, which bounds how far they are from
// this mesh's, also inscribed.
Mesh MakeRoundedBox(const Vec3& size, float radius, int segments) {
  Mesh mesh = RoundedBoxSteps(size, radius, segments);
  // The rounding as the box clamps it.
  const float rounding = std::min(radius, std::min(size.x, std::min(size.y, size.z)) * 0.5f);
  if (rounding <= 0.0f || segments < 2) return mesh;
  const int coarse = segments / 2;
  // A quarter turn of the rounding in `coarse` steps.
  return WithCoarser(std::move(mesh), RoundedBoxSteps(size, radius, coarse),
                     Sagitta(rounding, 4 * coarse));
}

Mesh MakeSphere(float radius, int segments, int rings) {
  Mesh mesh = SphereSteps(radius, segments, rings);
  const int s = Halved(segments, 3), r = Halved(rings, 2);
  if (s == std::max(3, segments) && r == std::max(2, rings)) return mesh;
  // Rings step over half a turn, segments over a whole one.
  return WithCoarser(std::move(mesh), SphereSteps(radius, s, r),
                     std::max(Sagitta(radius, s), Sagitta(radius, 2 * r)));
}

Mesh MakeCylinder(float radius, float height, int segments) {
  return FrustumWithCoarser(radius, radius, height, segments);
}

Mesh MakeCapsule(float radius, float height, int segments, int rings) {
  Mesh mesh = CapsuleSteps(radius, height, segments, rings);
  const int s = Halved(segments, 3), r = Halved(rings, 1);
  if (s == std::max(3, segments) && r == std::max(1, rings)) return mesh;
  // Each hemisphere's rings step over a quarter turn.
  return WithCoarser(std::move(mesh), CapsuleSteps(radius, height, s, r),
                     std::max(Sagitta(radius, s), Sagitta(radius, 4 * r)));
}

Mesh MakeCone(float radius, float height, int segments) {
  return FrustumWithCoarser(radius, 0.0f, height, segments);
}

Mesh MakeTorus(float radius, float tubeRadius, int segments, int tubeSegments) {
  Mesh mesh = TorusSteps(radius, tubeRadius, segments, tubeSegments);
  const int s = Halved(segments, 3), t = Halved(tubeSegments, 3);
  if (s == std::max(3, segments) && t == std::max(3, tubeSegments)) return mesh;
  return WithCoarser(std::move(mesh), TorusSteps(radius, tubeRadius, s, t),
                     std::max(Sagitta(radius + tubeRadius, s), Sagitta(tubeRadius, t)));
}

Mesh MakePlane(float width, float depth) {
  Mesh mesh = EmptyMesh();
  AddFaceGrid(mesh, Vec3(0), Vec3(0, 0, depth * 0.5f), Vec3(width * 0.5f, 0, 0), {-1.0f, 1.0f},
              {-1.0f, 1.0f}, [](const Vec3& p, const Vec3& faceNormal, Vec3& normal) {
                normal = faceNormal;
                return p;
              });
  return mesh;
}

Mesh Shape::Make() const {
  switch (kind) {
    case Kind::Box:
      return MakeBox(size);
    case Kind::RoundedBox:
      return MakeRoundedBox(size, radius, segments);
    case Kind::Sphere:
      return MakeSphere(radius, segments, rings);
    case Kind::Cylinder:
      return MakeCylinder(radius, length, segments);
    case Kind::Capsule:
      return MakeCapsule(radius, length, segments, rings);
    case Kind::Cone:
      return MakeCone(radius, length, segments);
    case Kind::Torus:
      return MakeTorus(radius, length, segments, rings);
    case Kind::Plane:
      return MakePlane(size.x, size.z);
  }
  return {};
}

}  // namespace swish
