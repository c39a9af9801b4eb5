#pragma once
// SegmentLayout: what a track segment is to the level build. The track's templates build their
// segments to it and the level build, the throwers and the tests read segments by it.
//
// A segment's children, in this order:
//   0 AimPoint   an empty marker at the rim's centre; the throwers aim at its world position
//   1 Floor      the track's surface, with the solid collider the balls bounce on
//   2 Markings   what is painted or laid on the floor
//   3 LeftSide   what stands beside the track on the left (x < 0)
//   4 RightSide  the same on the right
//   5 Props      the segment's own details
//   6 Basket     the basket, with its BasketWrapperController
#include <cstddef>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace swish {

struct SegmentLayout {
  enum Child : std::size_t {
    kAimPoint,
    kFloor,
    kMarkings,
    kLeftSide,
    kRightSide,
    kProps,
    kBasket,
    kChildCount
  };
  // Metres along z from one segment's start to the next one's: the build lays them end to end.
  static constexpr float kLength = 32.0f;
  // The floor's top above the segment's origin; the build lays each segment that much lower, so
  // the floor is the world's y 0.
  static constexpr float kFloorTop = 0.38f;

  static Transform& AimPoint(const GameObject& segment) {
    return segment.transform().GetChild(kAimPoint);
  }
  static GameObject& Basket(const GameObject& segment) {
    return segment.transform().GetChild(kBasket).gameObject();
  }
};

}  // namespace swish
