#pragma once
// Procedural meshes for the scene's props and figures, centred on the origin, in scene units.
// Each is one closed submesh (the plane excepted), wound outward, with smooth normals on curved
// surfaces and hard edges where faces meet. Round shapes go around the y axis. The default
// steps are low-poly on purpose: the look of the game, and a frame a software rasteriser draws
// in time (vertex work is most of its cost).
#include <cstdint>

#include "platform/render/Mesh.h"

namespace swish {

Mesh MakeBox(const Vec3& size);
// A box whose edges and corners are rounded with `radius`, each rounding in `segments` steps.
Mesh MakeRoundedBox(const Vec3& size, float radius, int segments = 2);
Mesh MakeSphere(float radius, int segments = 16, int rings = 12);
Mesh MakeCylinder(float radius, float height, int segments = 16);
// `height` is the whole length, hemispheres included.
Mesh MakeCapsule(float radius, float height, int segments = 16, int rings = 4);
// The base at y = -height / 2, the tip at +height / 2.
Mesh MakeCone(float radius, float height, int segments = 16);
// Around the y axis: `radius` to the middle of the tube, `tubeRadius` of the tube.
Mesh MakeTorus(float radius, float tubeRadius, int segments = 24, int tubeSegments = 8);
// A single-sided quad in the xz plane facing +y.
Mesh MakePlane(float width, float depth);

// One of the shapes above by its parameters: what a kit keeps of its parts (a few dozen bytes
// each, not their vertices), so that it can make its mesh whenever the mesh is needed.
struct Shape {
  enum class Kind : std::uint8_t { Box, RoundedBox, Sphere, Cylinder, Capsule, Cone, Torus, Plane };

  static Shape Box(const Vec3& size) { return {Kind::Box, size}; }
  static Shape RoundedBox(const Vec3& size, float radius, int segments = 2) {
    return {Kind::RoundedBox, size, radius, 0.0f, segments};
  }
  static Shape Sphere(float radius, int segments = 16, int rings = 12) {
    return {Kind::Sphere, Vec3(0.0f), radius, 0.0f, segments, rings};
  }
  static Shape Cylinder(float radius, float height, int segments = 16) {
    return {Kind::Cylinder, Vec3(0.0f), radius, height, segments};
  }
  static Shape Capsule(float radius, float height, int segments = 16, int rings = 4) {
    return {Kind::Capsule, Vec3(0.0f), radius, height, segments, rings};
  }
  static Shape Cone(float radius, float height, int segments = 16) {
    return {Kind::Cone, Vec3(0.0f), radius, height, segments};
  }
  static Shape Torus(float radius, float tubeRadius, int segments = 24, int tubeSegments = 8) {
    return {Kind::Torus, Vec3(0.0f), radius, tubeRadius, segments, tubeSegments};
  }
  static Shape Plane(float width, float depth) { return {Kind::Plane, Vec3(width, 0.0f, depth)}; }

  // The mesh, with its stand-ins, as the Make function of its kind makes it.
  Mesh Make() const;

  Kind kind = Kind::Box;
  Vec3 size{0.0f};      // a box's; a plane's width and depth in x and z
  float radius = 0.0f;  // a torus's to the middle of its tube
  float length = 0.0f;  // height; a torus's tube radius
  int segments = 0;
  int rings = 0;  // a torus's tube segments
};

}  // namespace swish
