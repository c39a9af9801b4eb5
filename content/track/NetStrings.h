#pragma once
// NetStrings: draws a basket's Cloth as a net of strings. Each string runs from the hoop down to
// the open end, winding one vertex round the net per ring, half of them one way and half the
// other, so that they cross in the diamond mesh of a real net. One LineRenderer per string, on
// this object's children (the builder makes them), redrawn every frame from the cloth.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class Cloth;
class LineRenderer;

class NetStrings : public Component {
 public:
  struct Setup {
    Ref<Cloth> cloth;
    // 2 x the cloth's segments: the first half winds with the segment order, the rest against.
    std::vector<Ref<LineRenderer>> strings;
  };
  Setup setup;

  // After the physics step moved the cloth (and the animator the hoop), so the net is drawn
  // where it is this frame.
  void LateUpdate() override;

 private:
  std::vector<Vec3> points_;
};

}  // namespace swish
