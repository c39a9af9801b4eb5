#pragma once
// The basket of a segment template (SegmentLayout::kBasket), with its controller, its motion clips
// and its switched-off obstacles. Its tree, by object name:
//
//   Basket                      BasketWrapperController, Animator (the two motion clips)
//     Moving                    what the motion clips move
//       Pole, Arm               the post and the arm that holds the board
//       Backboard               white board, red square; a solid box
//       Hoop                    at the rim plane, world y 3.0
//         Rim                   orange ring, a solid RingCollider: the rim-contact sensor's place
//         Net                   Cloth + NetStrings
//         UpperTrigger          trigger slab just under the rim plane: the first sensor's place
//         LowerTrigger          the same slab 0.45 m lower: the second sensor's place
//     ObstacleHumans, ObstacleRotatingSingle, ObstacleRotatingDouble, ObstacleRotatingBig
//                               switched off; each on a kinematic body
//
// The throw's sensors (the two trigger checkers and the rim checker) are fitted by a
// BasketSensorFitter the scene hands to the track (TrackContent); it is given these objects.
#include <functional>
#include <memory>

#include "content/track/MeshKit.h"

namespace swish {

class MeshRenderer;

struct BasketSensorVolumes {
  GameObject& basket;           // carries BasketWrapperController
  GameObject& upperTrigger;     // entered first by a ball falling through
  GameObject& lowerTrigger;     // entered next
  GameObject& rim;              // the rim's solid ring collider
  MeshRenderer& rimRenderer;    // the hoop's look, to turn green on a score
  MeshRenderer& boardRenderer;  // the board's look, likewise
  Transform& hoop;              // the rim plane's centre: where a basket's effects belong
};
using BasketSensorFitter = std::function<void(const BasketSensorVolumes&)>;

// The looks every basket shares, made once.
struct BasketLooks;

class BasketBuilder {
 public:
  explicit BasketBuilder(BasketSensorFitter fitSensors);
  ~BasketBuilder();

  // Builds the basket as a child of `segment`, at local (0, 0.38, 12).
  GameObject& Build(Scene& scene, Transform& segment) const;

 private:
  std::shared_ptr<const BasketLooks> looks_;
  BasketSensorFitter fitSensors_;
};

}  // namespace swish
