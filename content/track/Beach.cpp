// Environment 5, the beach: a track of packed sand between striped umbrellas and towels under a
// warm sand-coloured sky, the sea rolling in on the left, a lifeguard tower on the dunes; the
// second ground set is a boardwalk of planks across the sand.
#include "content/track/Environments.h"
#include "content/track/Props.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackGeometry.h"
#include "platform/render/MeshShapes.h"

namespace swish {

using namespace track;

namespace {

struct BeachPaints {
  props::Paint packedSand = MakeMaterial("packed sand", {214, 172, 112, 255});
  props::Paint sand = MakeMaterial("beach sand", {232, 196, 130, 255});
  props::Paint planks = PatternedMaterial("boardwalk", {196, 150, 100, 255},
                                          MaterialPattern::Panels, {170, 126, 84, 255}, 1.4f);
  props::Paint rope = MakeMaterial("court rope", {255, 255, 255, 255});
  props::Paint sea = MakeMaterial("sea", {56, 176, 224, 255});
  props::Paint shallows = MakeMaterial("shallows", {110, 214, 226, 255});
  props::Paint foam = UnlitMaterial("surf", {246, 252, 255, 255});
  props::Paint pole = MakeMaterial("umbrella pole", {240, 240, 240, 255});
  props::Paint wood = MakeMaterial("tower wood", {210, 170, 120, 255});
  props::Paint cabin = MakeMaterial("tower cabin", {240, 70, 60, 255});
  props::Paint roof = MakeMaterial("tower roof", {250, 250, 250, 255});
  props::Paint dune = MakeMaterial("dune", {226, 188, 124, 255});
  props::Paint grass = MakeMaterial("dune grass", {150, 190, 90, 255});
  // Umbrellas striped round the canopy, towels in beach colours.
  std::vector<props::Paint> canopies{
      PatternedMaterial("red umbrella", {255, 255, 255, 255}, MaterialPattern::Stripes,
                        {240, 60, 70, 255}, 8.0f),
      PatternedMaterial("blue umbrella", {255, 255, 255, 255}, MaterialPattern::Stripes,
                        {40, 120, 230, 255}, 8.0f),
      PatternedMaterial("yellow umbrella", {255, 220, 60, 255}, MaterialPattern::Stripes,
                        {255, 140, 40, 255}, 8.0f),
  };
  std::vector<props::Paint> towels{MakeMaterial("towel teal", {40, 200, 190, 255}),
                                   MakeMaterial("towel pink", {255, 120, 170, 255}),
                                   MakeMaterial("towel orange", {255, 160, 60, 255})};
};

constexpr float kMidZ = (kSegmentStart + kSegmentEnd) * 0.5f;

SegmentLooks BeachSegment(const BeachPaints& paint, int set, int variant) {
  MeshKit floor, markings, left, right, details;
  const float top = kFloorTop;
  if (set == 1) {
    AddFloorSlab(floor, kTrackHalfWidth, paint.packedSand);
    // Lanes marked with rope, like a beach court.
    for (float x : {-5.0f, -3.0f, -1.0f, 1.0f, 3.0f, 5.0f})
      markings.AddBlock(Vec3(x, top, kMidZ), Vec3(0.07f, 0.03f, kSegmentLength), paint.rope);
  } else {
    AddFloorSlab(floor, kTrackHalfWidth, paint.planks);
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
      markings.AddBlock(Vec3(x, top, kMidZ), Vec3(0.08f, 0.015f, kSegmentLength), paint.packedSand);
    for (float s : {-1.0f, 1.0f})
      for (float z = kSegmentStart + 1.0f; z < kSegmentEnd; z += 3.0f)
        (s < 0 ? left : right)
            .AddBlock(Vec3(s * 5.6f, -0.2f, z), Vec3(0.2f, 0.9f, 0.2f), paint.wood);
  }
  // Umbrellas and towels on the sand beside the track, placed differently in each template.
  for (int k = 0; k < 3; ++k) {
    const float z = kSegmentStart + 4.0f + 10.0f * static_cast<float>(k) + (variant == 0 ? 0 : 5);
    const float s = (k + variant) % 2 == 0 ? -1.0f : 1.0f;
    const auto canopy = paint.canopies[static_cast<std::size_t>(k + variant) % 3];
    props::Umbrella(details, Vec3(s * 7.6f, top - 0.05f, z), paint.pole, canopy);
    props::Towel(details, Vec3(s * 7.0f, top - 0.05f, z + 1.6f), 10.0f * s,
                 paint.towels[static_cast<std::size_t>(k) % 3]);
    props::Towel(details, Vec3(-s * 7.2f, top - 0.05f, z + 4.0f), -15.0f * s,
                 paint.towels[static_cast<std::size_t>(k + 1) % 3]);
  }
  return {floor.Finish(), markings.Finish(), left.Finish(), right.Finish(), details.Finish()};
}

std::shared_ptr<const EnvironmentLooks> BeachScenery(const BeachPaints& paint) {
  StretchedKit kit(80.0f);
  // Sand from the dunes on the right to the water's edge on the left, then the sea.
  const float midZ = (kSceneryStart + kSceneryEnd) * 0.5f;
  const float length = kSceneryEnd - kSceneryStart;
  kit.AddGround(Vec3(24.0f, -0.05f, midZ), Vec2(72.0f, length), paint.sand, 20.0f);
  kit.AddGround(Vec3(-17.0f, -0.2f, midZ), Vec2(8.0f, length), paint.shallows);
  kit.AddGround(Vec3(-111.0f, -0.25f, midZ), Vec2(180.0f, length), paint.sea, 40.0f);
  for (float x : {-13.6f, -19.0f})  // lines of surf rolling in
    kit.AddGround(Vec3(x, -0.17f, midZ), Vec2(0.6f, length), paint.foam);
  for (int k = 0; k < 18; ++k) {
    const float z = kSceneryStart + 18.0f * static_cast<float>(k);
    // Umbrellas dotted over the beach, a lifeguard tower every 54 m, dunes behind.
    for (int i = 0; i < 3; ++i) {
      const float x = -11.0f + 30.0f * Scatter(k, i, 1);
      if (std::abs(x) < 9.0f) continue;  // keep the track's own sides clear
      props::Umbrella(kit, Vec3(x, -0.05f, z + 6.0f * Scatter(k, i, 2)), paint.pole,
                      paint.canopies[static_cast<std::size_t>(k + i) % 3]);
    }
    if (k % 3 == 0)
      props::LifeguardTower(kit, Vec3(-11.0f, -0.05f, z), paint.wood, paint.cabin, paint.roof);
    kit.Add(Shape::Sphere(9.0f + 4.0f * Scatter(k, 7), 10, 6),
            Vec3(38.0f + 10.0f * Scatter(k, 8), -5.0f, z), paint.dune);
    kit.Add(Shape::Cone(0.6f, 1.2f, 5), Vec3(30.0f + 6.0f * Scatter(k, 9), 0.5f, z + 4.0f),
            paint.grass);
  }
  auto looks = std::make_shared<EnvironmentLooks>();
  looks->name = "Beach";
  looks->stretches = kit.Finish();
  looks->sunColor = {255, 240, 220, 255};
  looks->sunIntensity = 0.9f;
  return looks;
}

}  // namespace

TrackEnvironment MakeBeach(const std::shared_ptr<const BasketBuilder>& basket) {
  const BeachPaints paint;
  return AssembleEnvironment(
      BeachScenery(paint), [&](int set, int variant) { return BeachSegment(paint, set, variant); },
      basket);
}

}  // namespace swish
