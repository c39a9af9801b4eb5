#pragma once
// The pieces most segment templates share: the floor slab under the lanes and the paint between
// them, in a segment's local space (TrackGeometry.h).
#include <cstdint>

#include "content/track/MeshKit.h"

namespace swish::track {

// The slab of the track, its top at the floor, over the segment's whole length and
// `halfWidth` to each side.
void AddFloorSlab(ShapeSink& kit, float halfWidth, const std::shared_ptr<Material>& surface);
// Dashed lines between the five lanes and solid lines along the edges.
void AddLaneLines(ShapeSink& kit, const std::shared_ptr<Material>& paint);
// Bands across the track at local z from `z` on: a crossing, a start line.
void AddCrossing(ShapeSink& kit, float z, const std::shared_ptr<Material>& paint);

// The same design in every run: a small hash of a few integers, 0..1, so scenery varies from
// place to place without drawing from the game's random generator.
float Scatter(int a, int b, int salt = 0);

}  // namespace swish::track
