/*
 * Lays floor and paint as blocks standing on fixed heights in segment space, and supplies the
 * repeatable noise that scenery is varied with.
 */
#include "content/track/SegmentKit.h"

#include "content/track/TrackGeometry.h"
#include "platform/render/MeshShapes.h"

namespace swish::track {

namespace {
constexpr float kSlabDepth = 0.3f;
// Paint is a thin block on the floor, so its top never shares a plane with the slab.
constexpr float kPaintHeight = 0.012f;
constexpr float kDash = 2.4f, kDashGap = 2.6f;
}  // namespace

void AddFloorSlab(ShapeSink& kit, float halfWidth, const std::shared_ptr<Material>& surface) {
  kit.AddBlock(Vec3(0.0f, kFloorTop - kSlabDepth, (kSegmentStart + kSegmentEnd) * 0.5f),
               Vec3(2.0f * halfWidth, kSlabDepth, kSegmentLength), surface);
}

void AddLaneLines(ShapeSink& kit, const std::shared_ptr<Material>& paint) {
  for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
    for (float z = kSegmentStart + 0.5f; z + kDash < kSegmentEnd; z += kDash + kDashGap)
      kit.AddBlock(Vec3(x, kFloorTop, z + kDash * 0.5f), Vec3(0.12f, kPaintHeight, kDash), paint);
  for (float x : {-5.1f, 5.1f})
    kit.AddBlock(Vec3(x, kFloorTop, (kSegmentStart + kSegmentEnd) * 0.5f),
                 Vec3(0.16f, kPaintHeight, kSegmentLength), paint);
}

void AddCrossing(ShapeSink& kit, float z, const std::shared_ptr<Material>& paint) {
  // The limit sits slightly above 4.5 so that the tenth band is included.
  for (float x = -4.5f; x <= 4.51f; x += 1.0f)
    kit.AddBlock(Vec3(x, kFloorTop, z + 1.5f), Vec3(0.55f, kPaintHeight, 3.0f), paint);
}

float Scatter(int a, int b, int salt) {
  // Unsigned arithmetic makes overflow wrap, and negative inputs convert predictably. The result
  // has 10000 steps, with both 0 and 1 possible.
  auto h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u ^
           static_cast<std::uint32_t>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h % 10000u) / 9999.0f;
}

}  // namespace swish::track
