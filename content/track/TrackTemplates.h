#pragma once
// The generic forms of the track's templates; each environment fills them with its own looks.
//
// A segment template builds the children of SegmentLayout in its order: the aim point at
// kAimPoint, the floor, markings (lane lines, crossings, planks), both sides, the props (lamps,
// hydrants, umbrellas, ...) and the basket (Basket.h). Segments are tagged "ground" or, in the
// city, "cityblock".
//
// An environment template is the scenery around the whole track, with its sun. The race build
// puts it at z 0, the duel build at z -121; it reaches from z -40 to 280 so both see scenery.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/track/MeshKit.h"
#include "platform/scene/Scene.h"

namespace swish {

class BasketBuilder;

struct SegmentLooks {
  KitLook floor, markings, leftSide, rightSide, props;
  std::string tag = "ground";
};

ObjectTemplate MakeSegmentTemplate(std::shared_ptr<const SegmentLooks> looks,
                                   std::shared_ptr<const BasketBuilder> basket);

struct EnvironmentLooks {
  std::string name;
  std::vector<KitLook> stretches;
  Vec3 sunDirection{0.45f, -1.0f, 0.6f};  // the way the sunlight shines
  Color32 sunColor{255, 244, 230, 255};
  float sunIntensity = 0.85f;
};

ObjectTemplate MakeEnvironmentTemplate(std::shared_ptr<const EnvironmentLooks> looks);

// Scenery reaches this far along z, in the environment's own space.
inline constexpr float kSceneryStart = -40.0f;
inline constexpr float kSceneryEnd = 280.0f;

// Segment templates in each ground set of an environment.
inline constexpr int kGroundVariants = 2;

// What one environment gives the level build.
struct TrackEnvironment {
  ObjectTemplate environment;
  std::vector<ObjectTemplate> firstGrounds;   // the plain track
  std::vector<ObjectTemplate> secondGrounds;  // the variant of the cycle's second race
};

// An environment with its scenery and two ground sets of two segment templates each, the looks
// of template `variant` (0, 1) of ground set `set` (1, 2) made by `segment`.
TrackEnvironment AssembleEnvironment(
    std::shared_ptr<const EnvironmentLooks> scenery,
    const std::function<SegmentLooks(int set, int variant)>& segment,
    const std::shared_ptr<const BasketBuilder>& basket);

}  // namespace swish
