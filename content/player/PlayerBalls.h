#pragma once
// The player's balls: three pooled balls tagged "ball", each a sphere with a rigid body, a
// sphere collider and a trail, and the ball held in the figure's hands.
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Math.h"

namespace swish {

class GameObject;
class Scene;
class Transform;

inline constexpr float kBallRadius = 0.14f;  // metres
inline constexpr int kPlayerBallCount = 3;

// A pooled ball resting out of sight under the floor until the pool first launches it.
GameObject& BuildPlayerBall(Scene& scene, int index, std::shared_ptr<Material> material);
// The ball in the figure's hands: a mesh only, under `hands`.
GameObject& BuildHeldBall(Scene& scene, Transform& hands, std::shared_ptr<Material> material);

// The trail a ball skin gives the player's balls, from its colours (the first at the ball).
ParticleSystem::Setup BallTrail(const std::vector<Color32>& colors);

}  // namespace swish
