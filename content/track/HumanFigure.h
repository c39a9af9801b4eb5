#pragma once
// A standing human figure of the track (the blockers and the human obstacle), built from
// primitive shapes into one rigid mesh: capsule legs and arms, a rounded-box torso, a sphere head,
// arms raised. Submesh 0 is the shoes, 1 the skin, 2 the clothes, the slots of every figure of the
// game. About 1.8 m tall, 2.3 m to the raised hands, standing on its origin, facing -z (towards
// the player coming down the track).
#include "platform/render/Mesh.h"

namespace swish {

Mesh MakeHumanFigure();

// Full height to the raised hands, and the width across the shoulders, metres: the size of the
// figure's collider.
inline constexpr float kHumanFigureReach = 2.3f;
inline constexpr float kHumanFigureWidth = 0.6f;

}  // namespace swish
