#pragma once
// TrajectoryRenderer: the ballistic arc of a throw from a start point and a velocity, sampled
// every 0.1 s of flight under the physics world's gravity down to the first point below height 0,
// and drawn as a polyline. It keeps the first 20 points of its latest arc, from which coins are
// placed.
#include <array>
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class LineRenderer;

class TrajectoryRenderer : public Component {
 public:
  static constexpr int kMaxPoints = 100;  // 10 s of flight
  static constexpr int kKeptPoints = 20;
  static constexpr float kTimeStep = 0.1f;  // seconds of flight between points

  struct Setup {
    // The polyline that draws the arc, on this component's object. Wired by the scene, so that
    // an arc whose object starts inactive still has it; when unset, the object's own is taken.
    Ref<LineRenderer> lineRendererComponent;
  };
  Setup setup;

  void Awake() override;

  // Computes the arc from `origin` with initial velocity `speed`, shows and draws it, and keeps
  // its first points.
  void ShowTrajectory(const Vec3& origin, const Vec3& speed);
  // Hides the drawn arc; its points stay, and reactivating the object shows it again.
  void HideTrajectory();
  // The first 20 points of the latest arc; later arcs overwrite them in place.
  std::array<Vec3, kKeptPoints>& GetTrajectoryPoints() { return coinPositionsArray; }
  // The points the preview draws now, world positions from the throw point on.
  std::span<const Vec3> DrawnPoints() const;

 private:
  std::array<Vec3, kKeptPoints> coinPositionsArray{};
  std::vector<Vec3> points_;  // reused between calls: the preview redraws every frame
};

}  // namespace swish
