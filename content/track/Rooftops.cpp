// Environment 3, the rooftops: the track runs across one long roof high over the city, the
// skyline spread out below in a coral haze; parapets, water tanks, antennas and vents. The
// second ground set is a steel deck with skylights and solar panels.
#include "content/track/Environments.h"
#include "content/track/Props.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackGeometry.h"
#include "platform/render/MeshShapes.h"

namespace swish {

using namespace track;

namespace {

// One set of paints serves the scenery and all the segments of this environment, so equal surfaces
// share a material.
struct RoofPaints {
  props::Paint concrete = PatternedMaterial("roof slabs", {156, 158, 166, 255},
                                            MaterialPattern::Panels, {140, 142, 150, 255}, 0.4f);
  props::Paint deck = PatternedMaterial("steel deck", {112, 128, 146, 255}, MaterialPattern::Panels,
                                        {96, 110, 128, 255}, 1.5f);
  props::Paint paint = MakeMaterial("roof paint", {255, 224, 90, 255});
  props::Paint parapet = MakeMaterial("parapet", {204, 196, 186, 255});
  props::Paint wall = PatternedMaterial("roof building", {190, 180, 170, 255},
                                        MaterialPattern::Stripes, {120, 130, 150, 255}, 0.33f);
  props::Paint tankWood = MakeMaterial("tank wood", {150, 100, 70, 255});
  props::Paint metal = MakeMaterial("metal", {90, 96, 110, 255});
  props::Paint vent = MakeMaterial("vent", {210, 214, 220, 255});
  props::Paint glass = MakeMaterial("skylight", {150, 200, 230, 255});
  props::Paint solar = PatternedMaterial("solar panel", {40, 60, 120, 255}, MaterialPattern::Panels,
                                         {70, 100, 170, 255}, 3.0f);
  props::Paint redLight = UnlitMaterial("warning light", {255, 70, 60, 255});
  std::vector<props::Paint> skyline{
      PatternedMaterial("skyline grey", {150, 156, 170, 255}, MaterialPattern::Stripes,
                        {110, 116, 136, 255}, 0.3f),
      PatternedMaterial("skyline brick", {176, 116, 100, 255}, MaterialPattern::Stripes,
                        {230, 200, 170, 255}, 0.3f),
      PatternedMaterial("skyline glass", {120, 150, 180, 255}, MaterialPattern::Panels,
                        {90, 116, 150, 255}, 0.2f),
      PatternedMaterial("skyline cream", {220, 206, 186, 255}, MaterialPattern::Stripes,
                        {150, 150, 160, 255}, 0.3f),
  };
};

// Local z 12 for a 32 m segment running from -4 to 28.
constexpr float kMidZ = (kSegmentStart + kSegmentEnd) * 0.5f;
constexpr float kRoofEdge = 7.5f;  // the roof under the track ends here, then the drop

// Set 1 is the concrete roof, any other value the steel deck; `variant` moves or mirrors the props
// so that neighbouring segments can differ.
SegmentLooks RoofSegment(const RoofPaints& paint, int set, int variant) {
  MeshKit floor, markings, left, right, details;
  AddFloorSlab(floor, kRoofEdge, set == 1 ? paint.concrete : paint.deck);
  AddLaneLines(markings, paint.paint);
  for (float s : {-1.0f, 1.0f}) {
    MeshKit& side = s < 0 ? left : right;
    // Centred 0.2 m inside the edge, the parapet spans 7.1 to 7.5 m and its outer face is flush
    // with the slab.
    side.AddBlock(Vec3(s * (kRoofEdge - 0.2f), kFloorTop, kMidZ), Vec3(0.4f, 0.8f, kSegmentLength),
                  paint.parapet);
  }
  const float top = kFloorTop;
  if (set == 1) {
    // Variant 0 puts the tank at z 4, the antenna at 12 and the vent at 20; variant 1 puts them at
    // 20, 28 and 4. The vent takes the z the tank leaves free, on the other side of the lanes.
    const float tankZ = variant == 0 ? 4.0f : 20.0f;
    props::WaterTank(details, Vec3(-6.3f, top, tankZ), paint.tankWood, paint.metal);
    props::Antenna(details, Vec3(6.5f, top, tankZ + 8.0f), 7.0f, paint.metal);
    details.AddBlock(Vec3(6.4f, top, variant == 0 ? 20.0f : 4.0f), Vec3(1.2f, 1.0f, 1.6f),
                     paint.vent);
  } else {
    // Skylights and rows of solar panels beside the lanes.
    for (float z = kSegmentStart + 3.0f; z < kSegmentEnd - 2.0f; z += 7.0f) {
      // The rows stand at z -1, 6, 13 and 20. Integer division drops the fraction towards zero,
      // giving 0, 0, 1 and 2, so variant 0 has its panels left, left, right, left, and variant 1
      // the mirror image.
      const float s = (static_cast<int>(z) / 7 + variant) % 2 == 0 ? -1.0f : 1.0f;
      details.Add(Shape::Box(Vec3(1.4f, 0.1f, 2.4f)), Vec3(s * 6.4f, top + 0.7f, z), paint.solar,
                  0);
      // The 0.65 m post ends at the underside of the panel, which is 0.1 m thick and centred at
      // 0.7.
      details.AddBlock(Vec3(s * 6.4f, top, z), Vec3(0.1f, 0.65f, 0.1f), paint.metal);
      details.AddBlock(Vec3(-s * 6.4f, top, z + 3.0f), Vec3(1.2f, 0.35f, 1.2f), paint.glass);
    }
    props::Antenna(details, Vec3(variant == 0 ? 6.6f : -6.6f, top, 14.0f), 9.0f, paint.metal);
    // The lamp has to repeat the antenna's x and z; centred 0.1 m above the 9 m mast with a radius
    // of 0.14, it still touches the tip.
    details.Add(Shape::Sphere(0.14f, 6, 4), Vec3(variant == 0 ? 6.6f : -6.6f, top + 9.1f, 14.0f),
                paint.redLight);
  }
  // The five kits fill SegmentLooks by position, so their order here has to follow its fields.
  return {floor.Finish(), markings.Finish(), left.Finish(), right.Finish(), details.Finish()};
}

// Everything stands on y -60. The building under the track is 59.7 m high, so it ends at -0.3,
// just under the 0.3 m floor slab whose top is at world y 0. Its 40 m pieces are placed by their
// middles and join end to end.
std::shared_ptr<const EnvironmentLooks> RoofScenery(const RoofPaints& paint) {
  StretchedKit kit(80.0f);
  // The building under the track, its walls falling away below the roof.
  for (float z = kSceneryStart; z < kSceneryEnd; z += 40.0f)
    kit.AddBlock(Vec3(0, -60.0f, z + 20.0f), Vec3(2 * kRoofEdge, 59.7f, 40.0f), paint.wall);
  // The skyline below: blocks whose roofs lie 4 to 30 m under the track, thinning out with
  // distance; the nearer ones carry tanks and antennas.
  for (int row = 0; row < 3; ++row) {
    for (int k = 0; k < 30; ++k) {
      for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        const float z =
            kSceneryStart + 11.0f * static_cast<float>(k) + 6.0f * Scatter(k, side, row);
        // Centres lie 16 to 22 m out in the first row, then 34 to 40 and 52 to 58. A block is at
        // most 14 m wide, so the nearest wall stays at least 9 m out, clear of the roof edge at
        // 7.5.
        const float x = s * (16.0f + 18.0f * static_cast<float>(row) + 6.0f * Scatter(k, side, 9));
        // Roofs lie 4 to 12 m down in the first row, 12 to 20 in the second and 20 to 28 in the
        // third. With the base at -60 and a height of 60 - drop, the roof is at y -drop, where the
        // tanks and antennas below are stood.
        const float drop = 4.0f + 8.0f * static_cast<float>(row) + 8.0f * Scatter(k, side, row + 2);
        const Vec3 size(8.0f + 6.0f * Scatter(k, side, 4), 60.0f - drop,
                        8.0f + 3.0f * Scatter(k, row));
        // `side` can be -1, so the + 2 keeps the sum from going negative before the unsigned cast.
        // The two sides are 2 apart in the list of four paints, so facing blocks never match.
        const auto wall =
            paint.skyline[static_cast<std::size_t>(k + row + side + 2) % paint.skyline.size()];
        props::Building(kit, Vec3(x, -60.0f, z), size, wall, paint.concrete);
        // The tank test comes first: k 9 fits both patterns and gets a tank in row 0 but an
        // antenna in row 1.
        if (row == 0 && k % 3 == 0)
          props::WaterTank(kit, Vec3(x, -drop, z), paint.tankWood, paint.metal);
        else if (row < 2 && k % 4 == 1)
          props::Antenna(kit, Vec3(x, -drop, z), 6.0f, paint.metal);
      }
    }
  }
  // Far towers that rise above the roof, silhouettes in the haze.
  for (int k = 0; k < 12; ++k)
    for (int side : {-1, 1}) {
      const float s = static_cast<float>(side);
      // Heights of 70 to 110 m from y -60 put the tops 10 to 50 m above the track.
      const Vec3 size(12.0f + 8.0f * Scatter(k, side, 20), 70.0f + 40.0f * Scatter(k, side, 21),
                      12.0f + 6.0f * Scatter(k, side, 22));
      // The 4 in the paint index is the length of `skyline`; keep the two in step.
      props::Building(kit,
                      Vec3(s * (45.0f + 40.0f * Scatter(k, side, 23)), -60.0f,
                           kSceneryStart + 28.0f * static_cast<float>(k)),
                      size, paint.skyline[static_cast<std::size_t>(k + side + 1) % 4],
                      paint.concrete);
    }
  auto looks = std::make_shared<EnvironmentLooks>();
  looks->name = "Rooftops";
  // Finish comes after the last Add, as the stretches are what the kit holds at this moment.
  looks->stretches = kit.Finish();
  looks->sunColor = {255, 226, 214, 255};
  return looks;
}

}  // namespace

TrackEnvironment MakeRooftops(const std::shared_ptr<const BasketBuilder>& basket) {
  const RoofPaints paint;
  // The lambda may refer to the local `paint` because AssembleEnvironment calls it only before
  // returning and keeps just the finished looks.
  return AssembleEnvironment(
      RoofScenery(paint), [&](int set, int variant) { return RoofSegment(paint, set, variant); },
      basket);
}

}  // namespace swish
