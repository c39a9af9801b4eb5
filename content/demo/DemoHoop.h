#pragma once
// The hoop on its street pole: pole, arm, backboard, the rim (a RingCollider the ball bounces
// off), the net (a Cloth drawn as strings) and the two trigger volumes a ball dropping through
// the rim passes, "UpperTrigger" just under the rim and "LowerTrigger" under the net, where
// the scoreboard counts it.
namespace swish {

class Scene;
class GameObject;
class SphereCollider;

namespace demo {

class DemoScoreboard;

// Builds the hoop with its rim's centre at kRimCenter; its net is pushed aside by `ball`.
// Returns the scoreboard on its lower trigger volume, which counts the balls dropping through.
DemoScoreboard& BuildHoop(Scene& scene, SphereCollider& ball);

}  // namespace demo
}  // namespace swish
