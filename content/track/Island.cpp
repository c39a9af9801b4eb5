// Environment 2, the island: a sandy path through turquoise shallows under a pink sky, palms
// and huts on stilts all around; the second ground set is a wooden boardwalk over the water.
#include "content/track/Environments.h"
#include "content/track/Props.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackGeometry.h"
#include "platform/render/MeshShapes.h"

namespace swish {

using namespace track;

namespace {

// Wet sand serves three purposes: the raked lanes, the sandbanks and the lane marks on the
// boardwalk, so changing its colour alters both ground sets.
struct IslandPaints {
  props::Paint sand = MakeMaterial("sand", {232, 192, 128, 255});
  props::Paint wetSand = MakeMaterial("wet sand", {204, 160, 104, 255});
  props::Paint planks = PatternedMaterial("boardwalk", {176, 122, 78, 255}, MaterialPattern::Panels,
                                          {150, 100, 62, 255}, 1.2f);
  props::Paint water = MakeMaterial("lagoon", {60, 206, 204, 255});
  props::Paint deepWater = MakeMaterial("sea", {40, 170, 196, 255});
  props::Paint foam = UnlitMaterial("foam", {236, 252, 250, 255});
  props::Paint trunk = MakeMaterial("palm trunk", {150, 104, 66, 255});
  props::Paint leaves = MakeMaterial("palm leaves", {70, 176, 84, 255});
  props::Paint wood = MakeMaterial("hut wood", {186, 132, 84, 255});
  props::Paint thatch = MakeMaterial("thatch", {226, 190, 110, 255});
  props::Paint rope = MakeMaterial("rope", {226, 206, 160, 255});
  props::Paint torch = UnlitMaterial("torch flame", {255, 150, 50, 255});
  props::Paint hill = MakeMaterial("island hill", {86, 168, 92, 255});
};

constexpr float kMidZ = (kSegmentStart + kSegmentEnd) * 0.5f;

// The two sets share only the floor slab's size and the lane positions; banks, rails, palms and
// torches belong to one set or the other. Any set other than 1 gives the boardwalk.
SegmentLooks IslandSegment(const IslandPaints& paint, int set, int variant) {
  MeshKit floor, markings, left, right, details;
  const float kerbTop = kFloorTop + 0.02f;
  if (set == 1) {
    AddFloorSlab(floor, kTrackHalfWidth, paint.sand);
    // Lanes raked into the sand.
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
      markings.AddBlock(Vec3(x, kFloorTop, kMidZ), Vec3(0.18f, 0.01f, kSegmentLength),
                        paint.wetSand);
    for (float s : {-1.0f, 1.0f}) {
      // The bank spans x from 5.5 to 7.7. Its base is at -0.1, so its top comes out at kFloorTop -
      // 0.02, a little below the path.
      MeshKit& side = s < 0 ? left : right;
      // A sandbank sloping into the shallows, with foam where it meets the water.
      side.AddBlock(Vec3(s * 6.6f, -0.1f, kMidZ), Vec3(2.2f, kFloorTop + 0.08f, kSegmentLength),
                    paint.wetSand);
      // Foam runs from x = 7.55 to 8.05 and so overlaps the bank's outer edge by 0.15 m, leaving
      // no slit between them.
      side.AddBlock(Vec3(s * 7.8f, 0.06f, kMidZ), Vec3(0.5f, 0.04f, kSegmentLength), paint.foam);
    }
    // Variant 0 puts the left palm at z = 4 and the right at 16; variant 1 puts them at 14 and 26
    // and adds a third near the start, where its right side would otherwise be bare.
    const float palmZ = variant == 0 ? 4.0f : 14.0f;
    props::Palm(details, Vec3(-6.6f, kerbTop, palmZ), 6.0f, paint.trunk, paint.leaves);
    props::Palm(details, Vec3(6.8f, kerbTop, palmZ + 12.0f), 5.2f, paint.trunk, paint.leaves);
    if (variant == 1)
      props::Palm(details, Vec3(6.4f, kerbTop, 2.0f), 4.6f, paint.trunk, paint.leaves);
  } else {
    // The boardwalk: planks on posts standing in the water, rope rails along both edges.
    AddFloorSlab(floor, kTrackHalfWidth, paint.planks);
    // The marks sit on the planks and are 0.015 m thick, which lifts their tops off the floor's
    // surface so that the two don't flicker against each other.
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
      markings.AddBlock(Vec3(x, kFloorTop, kMidZ), Vec3(0.1f, 0.015f, kSegmentLength),
                        paint.wetSand);
    for (float s : {-1.0f, 1.0f}) {
      MeshKit& side = s < 0 ? left : right;
      // Starting 2 m in, half the 4 m spacing, keeps the rhythm of the posts across the joint
      // between two segments whose length is a multiple of 4.
      for (float z = kSegmentStart + 2.0f; z < kSegmentEnd; z += 4.0f) {
        // Cylinders are centred on their position: this post reaches from y = -0.8 to 0.8, and the
        // thinner one above it from the floor to 1 m over it. The rope, 0.85 to 0.92 m above the
        // floor, therefore passes just below the post tops.
        side.Add(Shape::Cylinder(0.12f, 1.6f, 6), Vec3(s * 5.6f, 0.0f, z), paint.wood);
        side.Add(Shape::Cylinder(0.1f, 1.0f, 6), Vec3(s * 5.6f, kFloorTop + 0.5f, z), paint.wood);
      }
      side.AddBlock(Vec3(s * 5.6f, kFloorTop + 0.85f, kMidZ), Vec3(0.07f, 0.07f, kSegmentLength),
                    paint.rope);
    }
    const float torchZ = variant == 0 ? 6.0f : 18.0f;
    for (float s : {-1.0f, 1.0f}) {
      // The pole ends 1.8 m above the floor and the flame's sphere begins at 1.74, so the flame
      // sits over the tip without a gap.
      details.Add(Shape::Cylinder(0.06f, 1.8f, 6), Vec3(s * 5.9f, kFloorTop + 0.9f, torchZ),
                  paint.wood);
      details.Add(Shape::Sphere(0.16f, 6, 4), Vec3(s * 5.9f, kFloorTop + 1.9f, torchZ),
                  paint.torch);
    }
    if (variant == 1) props::Hut(details, Vec3(-9.5f, -0.2f, 22.0f), paint.wood, paint.thatch);
  }
  return {floor.Finish(), markings.Finish(), left.Finish(), right.Finish(), details.Finish()};
}

std::shared_ptr<const EnvironmentLooks> IslandScenery(const IslandPaints& paint) {
  StretchedKit kit(80.0f);
  // The lagoon around the path, the deeper sea further out.
  const float midZ = (kSceneryStart + kSceneryEnd) * 0.5f;
  const float length = kSceneryEnd - kSceneryStart;
  // The lagoon ends at x = 30 on each side, exactly where the deep water begins. The deep water
  // lies 0.02 m lower and is cut into pieces 40 m wide, which lets it spread over several squares
  // of the kit.
  kit.AddGround(Vec3(0, -0.3f, midZ), Vec2(60.0f, length), paint.water);
  for (float s : {-1.0f, 1.0f})
    kit.AddGround(Vec3(s * 130.0f, -0.32f, midZ), Vec2(200.0f, length), paint.deepWater, 40.0f);
  // Little islands with palms and huts on stilts along both shores, hills behind them.
  for (int k = 0; k < 16; ++k) {
    // Spots are 20 m apart plus a shift of up to 8 m for a Scatter of 1, so neighbours stay at
    // least 12 m apart while Scatter keeps within 0 to 1.
    const float z = kSceneryStart + 20.0f * static_cast<float>(k) + 8.0f * Scatter(k, 1);
    for (int side : {-1, 1}) {
      const float s = static_cast<float>(side);
      const float x = s * (16.0f + 10.0f * Scatter(k, side, 2));
      const float radius = 4.0f + 3.0f * Scatter(k, side, 3);
      // Being 0.8 m high and centred at -0.4, the islet has its top at y = 0, where the palms and
      // huts stand, 0.3 m above the lagoon.
      kit.Add(Shape::Cylinder(radius, 0.8f, 10), Vec3(x, -0.4f, z), paint.sand);
      props::Palm(kit, Vec3(x + 1.0f, 0.0f, z - 1.0f), 5.0f + 3.0f * Scatter(k, side, 4),
                  paint.trunk, paint.leaves);
      // The left side gets huts at k = 1, 4, 7, 10 and 13, the right at 2, 5, 8, 11 and 14, so two
      // huts never face each other. For k = 0 on the left the remainder is -1, which gives a palm.
      if ((k + side) % 3 == 0)
        props::Hut(kit, Vec3(x - s * 2.5f, 0.0f, z + 2.0f), paint.wood, paint.thatch);
      else
        props::Palm(kit, Vec3(x - 1.5f, 0.0f, z + 1.5f), 4.0f, paint.trunk, paint.leaves);
      // Hills come at every second spot, at least 60 m out, well behind the islets, which keep
      // within 26 m of the centre for a Scatter up to 1.
      if (k % 2 == 0)
        kit.Add(
            Shape::Cone(14.0f + 6.0f * Scatter(k, side, 5), 12.0f + 10.0f * Scatter(k, side, 6), 8),
            Vec3(s * (60.0f + 20.0f * Scatter(k, side, 7)), 5.0f, z), paint.hill);
    }
  }
  auto looks = std::make_shared<EnvironmentLooks>();
  looks->name = "Island";
  looks->stretches = kit.Finish();
  // A slightly pink sunlight, set here because the looks otherwise keep their default colour.
  looks->sunColor = {255, 236, 230, 255};
  return looks;
}

}  // namespace

// The paints live on this function's stack and the lambda only refers to them, so it must not be
// stored for later segments.
TrackEnvironment MakeIsland(const std::shared_ptr<const BasketBuilder>& basket) {
  const IslandPaints paint;
  return AssembleEnvironment(
      IslandScenery(paint),
      [&](int set, int variant) { return IslandSegment(paint, set, variant); }, basket);
}

}  // namespace swish
