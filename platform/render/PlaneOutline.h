#pragma once
// The debug drawing of a plane: a square centred on a point, lying across a normal, its corners
// at the normal's length from the centre, drawn as four red edges and two red diagonals, with the
// normal itself as a green ray from the centre.
#include <array>

#include "platform/render/DebugLines.h"
#include "platform/scene/Math.h"

namespace swish {

// Edges first (corner i to corner i + 1), then the two diagonals, then the normal's ray.
// A zero normal gives segments of zero length at `position`.
std::array<DebugLines::Segment, 7> PlaneOutline(const Vec3& normal, const Vec3& position);

}  // namespace swish
