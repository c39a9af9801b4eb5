/*
 * Samples a throw's flight in closed form and hands the points to a line renderer. ShowTrajectory
 * recomputes the arc on each call, so a growing charge can change the speed from frame to frame;
 * DrawnPoints reads back from the line itself, not from the buffer kept here.
 */
#include "game/player/TrajectoryRenderer.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"

namespace swish {

void TrajectoryRenderer::Awake() {
  if (!setup.lineRendererComponent)
    if (auto* line = gameObject().GetComponent<LineRenderer>())
      setup.lineRendererComponent = RefTo(*line);
}

void TrajectoryRenderer::ShowTrajectory(const Vec3& origin, const Vec3& speed) {
  LineRenderer& line = *setup.lineRendererComponent;
  line.gameObject().SetActive(true);
  const PhysicsWorld& physics = PhysicsWorld::Of(scene());
  points_.assign(kMaxPoints, Vec3(0.0f));
  int count = kMaxPoints;
  for (int k = 0; k < kMaxPoints; ++k) {
    const float t = static_cast<float>(k) * kTimeStep;
    // With speed 6 up and gravity 10 down, k = 5 gives t = 0.5 and a height of 3 - 1.25 = 1.75
    // over the origin.
    const Vec3 p = (origin + speed * t) + (physics.Gravity() * t * t) / 2.0f;
    points_[static_cast<std::size_t>(k)] = p;
    if (k < kKeptPoints) coinPositionsArray[static_cast<std::size_t>(k)] = p;
    if (p.y < 0.0f) {
      count = k + 1;  // the first point below the floor is drawn as the last
      break;
    }
  }
  line.SetPositionCount(count);
  line.SetPositions(points_);
}

void TrajectoryRenderer::HideTrajectory() {
  setup.lineRendererComponent->gameObject().SetActive(false);
}

std::span<const Vec3> TrajectoryRenderer::DrawnPoints() const {
  // Without a line there are no points, and TrajectoryMarks then draws its marks empty.
  if (!setup.lineRendererComponent) return {};
  return setup.lineRendererComponent->Positions();
}

}  // namespace swish
