#pragma once
// Where the track's pieces stand, in metres, in the local space of a segment template (the level
// build lays segment g at (0, -0.38, 32 g - 6), so a template's floor top at y 0.38 is the world's
// y 0). Tests and the other parts of the scene read these to know where to look.
#include "game/flow/SegmentLayout.h"
#include "platform/scene/Math.h"

namespace swish::track {

inline constexpr float kSegmentLength = SegmentLayout::kLength;
inline constexpr float kFloorTop = SegmentLayout::kFloorTop;
// Each segment's floor runs from here to here (local z), so the chain is seamless.
inline constexpr float kSegmentStart = -4.0f;
inline constexpr float kSegmentEnd = kSegmentStart + kSegmentLength;
// The track is wide enough for the player's lane (x 0) and the opponents' (x -4, -2, 2, 4).
inline constexpr float kTrackHalfWidth = 5.5f;

// The basket stands on the floor at this local z, under its rim.
inline constexpr float kBasketZ = 12.0f;
inline constexpr float kRimHeight = 3.0f;  // above the floor, so world y 3.0
// The aim point: the rim's centre, a little above the rim plane.
inline constexpr Vec3 kAimPoint{0.0f, kFloorTop + 3.05f, kBasketZ};

inline constexpr float kRimInnerRadius = 0.45f;
inline constexpr float kRimTubeRadius = 0.03f;
inline constexpr float kRimRadius = kRimInnerRadius + kRimTubeRadius;  // to the tube's middle
inline constexpr float kBoardGap = 0.25f;  // from the back of the rim to the board's face
// The two trigger volumes: slabs inside the ring, the upper one just under the rim plane, the
// lower one the same 0.3 m lower, so a ball falling through enters the upper one first. Not
// deeper: a ball that drops through the hoop at 40 degrees (an opponent's aimed throw at the far
// basket) travels 0.55 m sideways in a 0.45 m drop and would pass beside a deeper slab.
inline constexpr float kTriggerThickness = 0.15f;
inline constexpr float kTriggerSide = 0.6f;  // square, inscribed in the 0.9 m opening
inline constexpr float kUpperTriggerY = -0.01f - kTriggerThickness * 0.5f;  // from the rim
inline constexpr float kLowerTriggerY = kUpperTriggerY - 0.3f;

}  // namespace swish::track
