#pragma once
// DebugLines: diagnostic line segments that show in the window for one frame. A component draws
// them during its Update; the window's renderer picks them up with the frame, and the next frame
// starts empty. The headless host renders nothing, so there they cost only the queue.
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/SceneSystem.h"

namespace swish {

class Scene;

class DebugLines : public SceneSystem {
 public:
  struct Segment {
    Vec3 from, to;
    Color32 color;
  };

  static constexpr float kWidth = 0.02f;  // scene units

  // The scene's diagnostic lines, added on first use.
  static DebugLines& Of(Scene& scene);

  void DrawLine(const Vec3& from, const Vec3& to, Color32 color);
  // A plane across `normal` through `position`, as PlaneOutline draws it.
  void DrawPlane(const Vec3& normal, const Vec3& position);

  const std::vector<Segment>& Segments() const { return segments_; }
  // The last frame's lines are gone once a new frame begins.
  void BeginFrame() override { segments_.clear(); }

 private:
  std::vector<Segment> segments_;
};

}  // namespace swish
