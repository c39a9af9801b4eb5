#pragma once
// Procedural meshes for the scene's props and figures, centred on the origin, in scene units.
// Each is one closed submesh (the plane excepted), wound outward, with smooth normals on curved
// surfaces and hard edges where faces meet. Round shapes go around the y axis. The default
// steps are low-poly on purpose: the look of the game, and a frame a software rasteriser draws
// in time (vertex work is most of its cost).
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

}  // namespace swish
