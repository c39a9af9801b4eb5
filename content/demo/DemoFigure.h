#pragma once
// The thrower: a small low-poly figure in a jersey, standing on the street with its hands up
// where the ball leaves them.
#include "platform/scene/Math.h"

namespace swish {

class Scene;
class GameObject;

namespace demo {

// The figure's root stands on the ground behind `hands`, facing down the street.
GameObject& BuildFigure(Scene& scene, const Vec3& hands);

}  // namespace demo
}  // namespace swish
