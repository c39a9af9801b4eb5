// Environment 4, the boulevard: an ocean drive of pastel facades with neon signs under a clear
// blue sky, palms along a tiled promenade, the sea behind the far side; the second ground set is
// a checkered promenade with benches and planters.
#include "content/track/Environments.h"
#include "content/track/Props.h"
#include "content/track/SegmentKit.h"
#include "content/track/TrackGeometry.h"
#include "platform/render/MeshShapes.h"

namespace swish {

using namespace track;

namespace {

// One set of paints is built per environment and shared by its scenery and its segments. A kit
// tells materials apart by pointer, so reusing these members keeps each paint to one submesh per
// kit, whereas building a second material of the same colour would add another.
struct BoulevardPaints {
  props::Paint road = MakeMaterial("drive", {120, 114, 140, 255});
  props::Paint checker = PatternedMaterial("promenade", {250, 246, 236, 255},
                                           MaterialPattern::Panels, {70, 196, 196, 255}, 0.5f);
  props::Paint promenade = PatternedMaterial("promenade tiles", {246, 214, 190, 255},
                                             MaterialPattern::Panels, {236, 190, 170, 255}, 0.7f);
  props::Paint white = MakeMaterial("road paint", {255, 255, 250, 255});
  props::Paint pink = MakeMaterial("pink paint", {255, 110, 180, 255});
  props::Paint kerb = MakeMaterial("kerb", {250, 240, 230, 255});
  props::Paint trunk = MakeMaterial("palm trunk", {170, 130, 90, 255});
  props::Paint leaves = MakeMaterial("palm leaves", {60, 190, 110, 255});
  props::Paint wood = MakeMaterial("bench", {200, 140, 90, 255});
  props::Paint metal = MakeMaterial("bench metal", {70, 80, 100, 255});
  props::Paint planter = MakeMaterial("planter", {255, 190, 150, 255});
  props::Paint sand = MakeMaterial("sand", {250, 226, 176, 255});
  props::Paint sea = MakeMaterial("sea", {40, 180, 220, 255});
  props::Paint roof = MakeMaterial("roof", {240, 236, 230, 255});
  props::Paint signFrame = MakeMaterial("sign frame", {40, 40, 60, 255});
  // Signs take these by k and umbrellas by k / 2, both wrapped by the vector's size, so colours
  // can be added freely but the list must not become empty.
  std::vector<props::Paint> neon{UnlitMaterial("neon pink", {255, 70, 190, 255}),
                                 UnlitMaterial("neon cyan", {60, 240, 255, 255}),
                                 UnlitMaterial("neon yellow", {255, 240, 80, 255})};
  // Art-deco pastels, their window bands white.
  std::vector<props::Paint> facades{
      PatternedMaterial("mint", {150, 230, 200, 255}, MaterialPattern::Stripes,
                        {250, 255, 252, 255}, 0.36f),
      PatternedMaterial("flamingo", {255, 170, 190, 255}, MaterialPattern::Stripes,
                        {255, 250, 250, 255}, 0.36f),
      PatternedMaterial("lemon", {255, 232, 140, 255}, MaterialPattern::Stripes,
                        {255, 255, 245, 255}, 0.36f),
      PatternedMaterial("lilac", {200, 170, 240, 255}, MaterialPattern::Stripes,
                        {250, 248, 255, 255}, 0.36f),
      PatternedMaterial("peach", {255, 196, 150, 255}, MaterialPattern::Stripes,
                        {255, 252, 246, 255}, 0.36f),
  };
};

constexpr float kMidZ = (kSegmentStart + kSegmentEnd) * 0.5f;
constexpr float kPromenadeOuter = 10.0f;

// Set 1 gives the drive, any other set the checkered floor with pink lines. The variant changes
// the palms alone: in variant 0 the left row starts 2 m into the segment and the trees are 6.3 m
// tall, in variant 1 it starts at 6 m and they are 5.5 m. The right row stands 4 m further along
// than the left in both.
SegmentLooks BoulevardSegment(const BoulevardPaints& paint, int set, int variant) {
  MeshKit floor, markings, left, right, details;
  AddFloorSlab(floor, kTrackHalfWidth, set == 1 ? paint.road : paint.checker);
  AddLaneLines(markings, set == 1 ? paint.white : paint.pink);
  // AddBlock stands a block on the given y, here 0, so a block's height is also the y of its top.
  // Everything placed on the promenade uses this value as its ground.
  const float walkTop = kFloorTop + 0.12f;
  for (float s : {-1.0f, 1.0f}) {
    MeshKit& side = s < 0 ? left : right;
    // At 0.3 m wide and centred 0.15 m outside the track, the kerb's inner face lies exactly on
    // the track edge. Its top is 0.03 m above the promenade.
    side.AddBlock(Vec3(s * (kTrackHalfWidth + 0.15f), 0.0f, kMidZ),
                  Vec3(0.3f, walkTop + 0.03f, kSegmentLength), paint.kerb);
    // The centre is the kerb's outer face plus half the remaining width, so the block fills the
    // space from there to x = 10 without overlapping the kerb.
    side.AddBlock(
        Vec3(s * (kTrackHalfWidth + 0.3f + (kPromenadeOuter - kTrackHalfWidth - 0.3f) * 0.5f), 0.0f,
             kMidZ),
        Vec3(kPromenadeOuter - kTrackHalfWidth - 0.3f, walkTop, kSegmentLength), paint.promenade);
  }
  // Palms line both sides, 8 m apart, offset from one segment template to the other.
  for (float z = kSegmentStart + (variant == 0 ? 2.0f : 6.0f); z < kSegmentEnd; z += 8.0f)
    for (float s : {-1.0f, 1.0f})
      props::Palm(details, Vec3(s * 6.6f, walkTop, z + (s > 0 ? 4.0f : 0.0f)),
                  5.5f + (variant == 0 ? 0.8f : 0.0f), paint.trunk, paint.leaves);
  // Benches and planters stand about 2 m outside the palm line at x = 6.6, so they stay clear of
  // the trunks wherever the variant puts them. The opposite yaws turn the two benches in opposite
  // directions.
  if (set == 2) {
    props::Bench(details, Vec3(-8.6f, walkTop, 8.0f), 90.0f, paint.wood, paint.metal);
    props::Bench(details, Vec3(8.6f, walkTop, 22.0f), -90.0f, paint.wood, paint.metal);
    props::Planter(details, Vec3(8.4f, walkTop, 12.0f), paint.planter, paint.leaves);
    props::Planter(details, Vec3(-8.4f, walkTop, 24.0f), paint.planter, paint.leaves);
  }
  // The order is fixed: floor, markings, left, right, details. Each Finish returns the same type,
  // so swapping two of them would still compile.
  return {floor.Finish(), markings.Finish(), left.Finish(), right.Finish(), details.Finish()};
}

std::shared_ptr<const EnvironmentLooks> BoulevardScenery(const BoulevardPaints& paint) {
  // Shapes are sorted into 80 m squares by their origin, and each square that received something
  // becomes a look of its own.
  StretchedKit kit(80.0f);
  const float midZ = (kSceneryStart + kSceneryEnd) * 0.5f;
  const float length = kSceneryEnd - kSceneryStart;
  kit.AddGround(Vec3(0, -0.02f, midZ), Vec2(2 * kTrackHalfWidth, length), paint.road);
  for (float s : {-1.0f, 1.0f})
    kit.AddGround(Vec3(s * (kPromenadeOuter + kTrackHalfWidth) * 0.5f, 0.1f, midZ),
                  Vec2(kPromenadeOuter - kTrackHalfWidth, length), paint.promenade);
  // Left: the hotels. Right: a strip of sand, then the sea.
  kit.AddGround(Vec3(-45.0f, 0.0f, midZ), Vec2(70.0f, length), paint.promenade, 20.0f);
  // The sand spans x from 10 to 22 and the sea from 20 to 200. The sea lies 0.15 m lower, so the 2
  // m they share shows as sand and no gap opens at the shore.
  kit.AddGround(Vec3(16.0f, -0.05f, midZ), Vec2(12.0f, length), paint.sand);
  kit.AddGround(Vec3(110.0f, -0.2f, midZ), Vec2(180.0f, length), paint.sea, 40.0f);
  // Pastel hotels of three to six storeys, each with a neon sign facing the drive.
  float z = kSceneryStart;
  // The test looks at where a hotel starts, so the last one may reach past kSceneryEnd.
  for (int k = 0; z < kSceneryEnd; ++k) {
    const float width = 10.0f + 6.0f * Scatter(k, 4);
    const float height = 9.0f + 10.0f * Scatter(k, 5);
    // Five facades and three neon colours wrap separately, so the same pair returns only after 15
    // hotels.
    const auto& facade = paint.facades[static_cast<std::size_t>(k) % paint.facades.size()];
    // The fronts stand at x = -11, a metre behind the promenade's edge: the centre is at -18 and
    // the depth is 14. Taking 1 m off the width leaves an alley between neighbours.
    const float front = kPromenadeOuter + 1.0f;
    props::Building(kit, Vec3(-front - 7.0f, 0.0f, z + width * 0.5f),
                    Vec3(14.0f, height, width - 1.0f), facade, paint.roof);
    // The sign follows the hotel's size: for a width of 12 and a height of 10 it is 6 m wide at y
    // = 5.5.
    props::NeonSign(kit, Vec3(-front - 0.1f, height * 0.55f, z + width * 0.5f), 1.0f,
                    Vec2(width * 0.5f, 1.2f),
                    paint.neon[static_cast<std::size_t>(k) % paint.neon.size()], paint.signFrame);
    z += width;
  }
  // Beach palms and a few umbrellas on the sand by the sea.
  for (int k = 0; k < 20; ++k) {
    // The count is fixed, so the row ends 304 m after kSceneryStart and does not follow
    // kSceneryEnd.
    const float at = kSceneryStart + 16.0f * static_cast<float>(k);
    props::Palm(kit, Vec3(13.0f + 6.0f * Scatter(k, 8), 0.0f, at), 6.0f + 2.0f * Scatter(k, 9),
                paint.trunk, paint.leaves);
    // Every second palm brings an umbrella, 32 m apart. Halving k makes the colours run in list
    // order: k = 0, 2, 4 gives pink, cyan, yellow.
    if (k % 2 == 0)
      props::Umbrella(kit, Vec3(18.0f, 0.0f, at + 6.0f), paint.metal,
                      paint.neon[static_cast<std::size_t>(k / 2) % paint.neon.size()]);
  }
  auto looks = std::make_shared<EnvironmentLooks>();
  looks->name = "Boulevard";
  looks->stretches = kit.Finish();
  return looks;
}

}  // namespace

// The lambda refers to the local paints, so it may be called only while this function runs. The
// materials live on through the shared pointers in the finished looks.
TrackEnvironment MakeBoulevard(const std::shared_ptr<const BasketBuilder>& basket) {
  const BoulevardPaints paint;
  return AssembleEnvironment(
      BoulevardScenery(paint),
      [&](int set, int variant) { return BoulevardSegment(paint, set, variant); }, basket);
}

}  // namespace swish
