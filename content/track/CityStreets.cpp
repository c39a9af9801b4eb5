// Environment 1, the city streets: an avenue between brick and glass blocks under a teal sky,
// with kerbs, lamp posts and hydrants; the second ground set crosses a cobbled square.
#include "content/track/Environments.h"
#include "content/track/Props.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackGeometry.h"
#include "platform/render/MeshShapes.h"

namespace swish {

using namespace track;

namespace {

// The order of the walls matters: CityScenery takes walls[3], the glass, for the tower at the far
// end, so new walls belong after it. The roof paint also colours the ground beneath the blocks.
struct CityPaints {
  props::Paint asphalt = MakeMaterial("asphalt", {74, 82, 100, 255});
  props::Paint cobbles = PatternedMaterial("cobbles", {150, 120, 112, 255}, MaterialPattern::Panels,
                                           {128, 100, 96, 255}, 0.8f);
  props::Paint white = MakeMaterial("road paint", {246, 244, 236, 255});
  props::Paint yellow = MakeMaterial("yellow paint", {255, 208, 60, 255});
  props::Paint kerb = MakeMaterial("kerb", {190, 192, 196, 255});
  props::Paint pavement = MakeMaterial("pavement", {188, 184, 178, 255});
  props::Paint tiles = PatternedMaterial("tiled pavement", {222, 214, 200, 255},
                                         MaterialPattern::Panels, {200, 190, 176, 255}, 0.5f);
  props::Paint steel = MakeMaterial("lamp post", {52, 62, 80, 255});
  props::Paint lamp = UnlitMaterial("lamp", {255, 246, 200, 255});
  props::Paint hydrant = MakeMaterial("hydrant", {226, 48, 44, 255});
  props::Paint trunk = MakeMaterial("trunk", {122, 86, 60, 255});
  props::Paint leaves = MakeMaterial("leaves", {92, 186, 96, 255});
  props::Paint planter = MakeMaterial("planter", {120, 120, 130, 255});
  props::Paint wood = MakeMaterial("bench", {176, 120, 70, 255});
  props::Paint roof = MakeMaterial("roof", {96, 100, 112, 255});
  // Brick and glass: window bands about a storey apart.
  std::vector<props::Paint> walls{
      PatternedMaterial("red brick", {196, 90, 68, 255}, MaterialPattern::Stripes,
                        {250, 232, 210, 255}, 0.33f),
      PatternedMaterial("dark brick", {150, 72, 62, 255}, MaterialPattern::Stripes,
                        {236, 220, 196, 255}, 0.33f),
      PatternedMaterial("sandstone", {232, 206, 160, 255}, MaterialPattern::Stripes,
                        {120, 150, 180, 255}, 0.3f),
      PatternedMaterial("glass", {110, 168, 214, 255}, MaterialPattern::Panels, {70, 120, 176, 255},
                        0.25f),
      PatternedMaterial("teal glass", {96, 190, 196, 255}, MaterialPattern::Panels,
                        {60, 140, 156, 255}, 0.3f),
  };
};

constexpr float kPavementOuter = 9.5f;  // the facades start past here

// Builds one side's kerb and pavement, with s as -1 for left and 1 for right; it only mirrors x,
// so other values would move the strip off the track's edge.
void AddPavements(MeshKit& side, float s, const CityPaints& paint, bool tiled) {
  const float midZ = (kSegmentStart + kSegmentEnd) * 0.5f;
  // The kerb covers the first 0.3 m outside the track and rises 0.03 m above the pavement, which
  // starts at its outer face and ends at kPavementOuter.
  side.AddBlock(Vec3(s * (kTrackHalfWidth + 0.15f), 0.0f, midZ),
                Vec3(0.3f, kFloorTop + 0.15f, kSegmentLength), paint.kerb);
  side.AddBlock(
      Vec3(s * (kTrackHalfWidth + 0.3f + (kPavementOuter - kTrackHalfWidth - 0.3f) * 0.5f), 0.0f,
           midZ),
      Vec3(kPavementOuter - kTrackHalfWidth - 0.3f, kFloorTop + 0.12f, kSegmentLength),
      tiled ? paint.tiles : paint.pavement);
}

// The set picks the surfaces and the variant the street furniture, so the two combine freely.
// Lamps, hydrants and trees go into details, apart from the pavements in left and right.
SegmentLooks CitySegment(const CityPaints& paint, int set, int variant) {
  MeshKit floor, markings, left, right, details;
  AddFloorSlab(floor, kTrackHalfWidth, set == 1 ? paint.asphalt : paint.cobbles);
  AddLaneLines(markings, set == 1 ? paint.white : paint.yellow);
  // The square has its crossing in both variants, while the asphalt avenue has one in variant 1
  // only, so not every avenue segment is crossed.
  if (set == 2) AddCrossing(markings, 19.0f, paint.white);
  if (set == 1 && variant == 1) AddCrossing(markings, 22.0f, paint.white);
  AddPavements(left, -1.0f, paint, set == 2);
  AddPavements(right, 1.0f, paint, set == 2);

  // This is the height of the pavement's top in AddPavements, not of the kerb, which is 0.03 m
  // higher. The two 0.12 values must change together or the furniture floats or sinks.
  const float kerbTop = kFloorTop + 0.12f;
  // Lamps stand at z = 2 and 18 in variant 0, and at 10 and 26 in variant 1.
  const float lampZ = variant == 0 ? 2.0f : 10.0f;
  // The signed 1.3 is negative on the right and positive on the left, which makes the posts of a
  // pair mirror images.
  for (float z : {lampZ, lampZ + 16.0f})
    for (float s : {-1.0f, 1.0f})
      props::LampPost(details, Vec3(s * 6.4f, kerbTop, z), -s * 1.3f, paint.steel, paint.lamp);
  if (variant == 0) {
    props::Hydrant(details, Vec3(6.2f, kerbTop, 9.0f), paint.hydrant);
    props::Hydrant(details, Vec3(-6.2f, kerbTop, 24.0f), paint.hydrant);
    props::Tree(details, Vec3(-7.6f, kerbTop, 6.0f), 4.5f, paint.trunk, paint.leaves);
  } else {
    props::Planter(details, Vec3(-7.4f, kerbTop, 3.0f), paint.planter, paint.leaves);
    props::Planter(details, Vec3(7.4f, kerbTop, 20.0f), paint.planter, paint.leaves);
    props::Bench(details, Vec3(8.2f, kerbTop, 14.0f), 90.0f, paint.wood, paint.steel);
    props::Hydrant(details, Vec3(-6.2f, kerbTop, 16.0f), paint.hydrant);
  }
  // In variant 1 these trees share z = 26 with the second pair of lamps; they stand at x = 8.4
  // against 6.4, which keeps them 2 m apart.
  if (set == 2)  // the square: trees in planters along both pavements
    for (float s : {-1.0f, 1.0f})
      props::Tree(details, Vec3(s * 8.4f, kerbTop, 26.0f), 5.0f, paint.trunk, paint.leaves);
  return {floor.Finish(), markings.Finish(), left.Finish(),
          right.Finish(), details.Finish(),  "cityblock"};
}

std::shared_ptr<const EnvironmentLooks> CityScenery(const CityPaints& paint) {
  StretchedKit kit(80.0f);
  const float length = kSceneryEnd - kSceneryStart;
  const float midZ = (kSceneryStart + kSceneryEnd) * 0.5f;
  // The avenue carries on past the segments, and the ground reaches out under the blocks.
  kit.AddGround(Vec3(0, -0.02f, midZ), Vec2(2 * kTrackHalfWidth, length), paint.asphalt);
  for (float s : {-1.0f, 1.0f}) {
    kit.AddGround(Vec3(s * (kPavementOuter + kTrackHalfWidth) * 0.5f, 0.1f, midZ),
                  Vec2(kPavementOuter - kTrackHalfWidth, length), paint.pavement);
    // Centred at 40 and 61 m wide, this ground runs from x = 9.5, the pavement's edge, to 70.5,
    // past the back row. A tile of 20 cuts its width into four pieces of 15.25 m.
    kit.AddGround(Vec3(s * 40.0f, 0.0f, midZ), Vec2(61.0f, length), paint.roof, 20.0f);
  }
  // Two rows of blocks each side; a cross street every 72 m.
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    // Each row walks the whole length with its own widths, so gaps between its blocks need not
    // line up with those of the other row.
    for (int row = 0; row < 2; ++row) {
      float z = kSceneryStart;
      for (int k = 0; z < kSceneryEnd; ++k) {
        const float width = 9.0f + 5.0f * Scatter(k, side, row);
        const float depth = row == 0 ? 12.0f : 16.0f;
        // The back row starts from 22 m against 7 m in front, so that it shows above the nearer
        // roofs.
        const float height =
            row == 0 ? 7.0f + 16.0f * Scatter(k, side, 7) : 22.0f + 26.0f * Scatter(k, side, 9);
        // Adding 0.5 before the cast rounds to the nearest index. With five walls, a Scatter of
        // 0.4 gives 1.6 + 0.5 = 2.1, so wall 2. A Scatter of 1 gives 4.5, which still lands on the
        // last wall.
        const auto wall = paint.walls[static_cast<std::size_t>(
            Scatter(k, side, row + 3) * static_cast<float>(paint.walls.size() - 1) + 0.5f)];
        // The front row is centred at 16 and covers x from 10 to 22; the back row is centred at 33
        // and covers 25 to 41, leaving 3 m between them.
        const float x = s * (kPavementOuter + 0.5f + depth * 0.5f + (row == 0 ? 0.0f : 15.0f));
        // A block is left out when it starts in the first 10 m of a 72 m cycle: z = 16 gives 216,
        // remainder 0, and is skipped, while z = 30 gives 14 and is built. Adding 200 keeps the
        // sum positive down to z = -200; below that fmod would return negative remainders and
        // nothing would be built.
        if (std::fmod(z + 200.0f, 72.0f) > 10.0f)  // the gap of a cross street
          props::Building(kit, Vec3(x, 0.0f, z + width * 0.5f), Vec3(depth, height, width - 0.6f),
                          wall, paint.roof);
        // This must also run for a skipped block: it leaves the street open, and without it z
        // would stand still and the loop would never end.
        z += width;
      }
    }
  }
  // Across the far end, the avenue closes on a tall block.
  props::Building(kit, Vec3(0, 0, kSceneryEnd + 8.0f), Vec3(60.0f, 40.0f, 12.0f), paint.walls[3],
                  paint.roof);
  auto looks = std::make_shared<EnvironmentLooks>();
  looks->name = "CityStreets";
  looks->stretches = kit.Finish();
  return looks;
}

}  // namespace

// Scenery and segments draw on the same paints. The lambda borrows them by reference, so the
// segments have to be built before this call returns.
TrackEnvironment MakeCityStreets(const std::shared_ptr<const BasketBuilder>& basket) {
  const CityPaints paint;
  return AssembleEnvironment(
      CityScenery(paint), [&](int set, int variant) { return CitySegment(paint, set, variant); },
      basket);
}

}  // namespace swish
