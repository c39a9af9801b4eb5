#pragma once
// The moving obstacle beside the ball's path: a striped double bar turning on a post, as the
// game's rotating obstacles do. Its bars are a kinematic body, turned by an Animator clip.
namespace swish {

class Scene;
class GameObject;

namespace demo {

GameObject& BuildObstacle(Scene& scene);

}  // namespace demo
}  // namespace swish
