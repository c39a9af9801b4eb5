/*
 * Builds each prop by adding primitive shapes to the caller's sink, at offsets in metres from the
 * foot or centre it is given. The functions keep no state, so a prop is just its sequence of Add
 * calls. Boxes, cylinders and spheres go in by their middle, so a part standing on the ground is
 * lifted by half its height, while AddBlock takes the bottom face.
 */
#include "content/track/Props.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshShapes.h"

namespace swish::props {

namespace {
Mat4 At(const Vec3& p) { return glm::translate(Mat4(1.0f), p); }
// The turn is applied on the right, so it happens in the frame of `m`: Turned(At(p), ...) spins a
// part about p, not about the origin.
Mat4 Turned(const Mat4& m, float degrees, const Vec3& axis) {
  return glm::rotate(m, glm::radians(degrees), axis);
}
}  // namespace

void Building(ShapeSink& kit, const Vec3& base, const Vec3& size, const Paint& walls,
              const Paint& roof) {
  kit.AddBlock(base, size, walls);
  const float top = base.y + size.y;
  // The slab is 0.4 m smaller than the walls both ways, which leaves room for the 0.2 m parapet on
  // each side. The parapet's outer faces lie flush with the walls and rise 0.5 m above base.y +
  // size.y.
  kit.AddBlock(Vec3(base.x, top, base.z), Vec3(size.x - 0.4f, 0.12f, size.z - 0.4f), roof);
  for (float s : {-0.5f, 0.5f}) {
    kit.AddBlock(Vec3(base.x + s * (size.x - 0.2f), top, base.z), Vec3(0.2f, 0.5f, size.z), walls);
    kit.AddBlock(Vec3(base.x, top, base.z + s * (size.z - 0.2f)), Vec3(size.x, 0.5f, 0.2f), walls);
  }
}

void LampPost(ShapeSink& kit, const Vec3& base, float reachX, const Paint& pole,
              const Paint& lamp) {
  constexpr float kHeight = 4.6f;
  kit.Add(Shape::Cylinder(0.07f, kHeight, 8), base + Vec3(0, kHeight * 0.5f, 0), pole);
  // `reachX` is signed: its sign picks the side the arm points to, while the box needs a positive
  // length.
  kit.Add(Shape::Box(Vec3(std::abs(reachX), 0.08f, 0.08f)),
          base + Vec3(reachX * 0.5f, kHeight - 0.05f, 0), pole);
  kit.Add(Shape::RoundedBox(Vec3(0.45f, 0.16f, 0.28f), 0.05f, 1),
          base + Vec3(reachX, kHeight - 0.15f, 0), lamp);
}

void Hydrant(ShapeSink& kit, const Vec3& base, const Paint& body) {
  kit.Add(Shape::Cylinder(0.14f, 0.6f, 8), base + Vec3(0, 0.3f, 0), body);
  kit.Add(Shape::Sphere(0.15f, 8, 4), base + Vec3(0, 0.62f, 0), body);
  kit.Add(Shape::Cylinder(0.06f, 0.42f, 6), Turned(At(base + Vec3(0, 0.4f, 0)), 90, Vec3(0, 0, 1)),
          body);
}

void Tree(ShapeSink& kit, const Vec3& base, float height, const Paint& trunk, const Paint& leaves) {
  // The trunk covers 0 to 0.55 of the height and the crown 0.4 to 1.0, so the two overlap and the
  // tree ends exactly at `height`.
  kit.Add(Shape::Cylinder(0.13f, height * 0.55f, 6), base + Vec3(0, height * 0.275f, 0), trunk);
  kit.Add(Shape::Sphere(height * 0.3f, 8, 6), base + Vec3(0, height * 0.7f, 0), leaves);
}

void Palm(ShapeSink& kit, const Vec3& base, float height, const Paint& trunk, const Paint& leaves) {
  // Three trunk pieces, each leaning a little more.
  Vec3 at = base;
  const float piece = height / 3.0f;
  for (int i = 0; i < 3; ++i) {
    // Each piece's matrix starts afresh from `at`, so 4, 8 and 12 degrees are leans from upright
    // and do not add up.
    const float lean = 4.0f + 4.0f * static_cast<float>(i);
    const Mat4 m = Turned(At(at), lean, Vec3(0, 0, 1));
    kit.Add(Shape::Cylinder(0.16f - 0.03f * static_cast<float>(i), piece, 6),
            m * glm::translate(Mat4(1.0f), Vec3(0, piece * 0.5f, 0)), trunk);
    // The next piece starts where this one's axis ends. With height 6 the top comes out near 5.93
    // up and 0.83 towards -x, so the crown must use `at`, not base plus height.
    at = Vec3(m * Vec4(0, piece, 0, 1));
  }
  for (int f = 0; f < 6; ++f) {
    Mat4 frond = Turned(At(at), 60.0f * static_cast<float>(f), Vec3(0, 1, 0));
    // The droop comes after the yaw, so every frond tips down along its own direction. Shifting
    // the 1.9 m box by 0.9 leaves its inner end 0.05 m past the trunk's axis, closing the middle.
    frond = Turned(frond, -38.0f, Vec3(0, 0, 1));
    kit.Add(Shape::Box(Vec3(1.9f, 0.06f, 0.42f)),
            frond * glm::translate(Mat4(1.0f), Vec3(0.9f, 0, 0)), leaves);
  }
  kit.Add(Shape::Sphere(0.22f, 6, 4), at, trunk);
}

void Umbrella(ShapeSink& kit, const Vec3& base, const Paint& pole, const Paint& canopy) {
  kit.Add(Shape::Cylinder(0.04f, 2.3f, 6), base + Vec3(0, 1.15f, 0), pole);
  kit.Add(Shape::Cone(1.3f, 0.55f, 8), base + Vec3(0, 2.3f, 0), canopy);
}

void Towel(ShapeSink& kit, const Vec3& base, float yawDegrees, const Paint& cloth) {
  kit.Add(Shape::Box(Vec3(0.9f, 0.03f, 1.8f)), base + Vec3(0, 0.015f, 0), cloth, yawDegrees);
}

void Hut(ShapeSink& kit, const Vec3& base, const Paint& wood, const Paint& roof) {
  for (float x : {-1.3f, 1.3f})
    for (float z : {-1.1f, 1.1f})
      kit.Add(Shape::Cylinder(0.1f, 1.0f, 6), base + Vec3(x, 0.5f, z), wood);
  // The floor rests on the 1 m stilts and the walls end at 3.0. Each roof slab reaches 0.95 x cos
  // 32, about 0.81 m, from its centre at 0.8, so the two meet over the middle at about 3.95.
  kit.AddBlock(base + Vec3(0, 1.0f, 0), Vec3(3.0f, 2.0f, 2.6f), wood);
  // A pitched roof: two slabs meeting over the ridge.
  for (float s : {-1.0f, 1.0f})
    kit.Add(Shape::Box(Vec3(1.9f, 0.12f, 3.2f)),
            Turned(At(base + Vec3(s * 0.8f, 3.45f, 0)), -s * 32.0f, Vec3(0, 0, 1)), roof);
}

void WaterTank(ShapeSink& kit, const Vec3& base, const Paint& wood, const Paint& legs) {
  for (float x : {-0.9f, 0.9f})
    for (float z : {-0.9f, 0.9f})
      kit.Add(Shape::Cylinder(0.08f, 2.2f, 6), base + Vec3(x, 1.1f, z), legs);
  // The 2.6 m tank is centred at 3.5, so it spans 2.2 to 4.8 and its bottom rests on the 2.2 m
  // legs.
  kit.Add(Shape::Cylinder(1.4f, 2.6f, 12), base + Vec3(0, 3.5f, 0), wood);
  kit.Add(Shape::Cone(1.55f, 0.9f, 12), base + Vec3(0, 5.25f, 0), legs);
}

void Antenna(ShapeSink& kit, const Vec3& base, float height, const Paint& metal) {
  kit.Add(Shape::Cylinder(0.05f, height, 6), base + Vec3(0, height * 0.5f, 0), metal);
  for (int i = 1; i <= 3; ++i) {
    // Crossbars sit at 0.62, 0.79 and 0.96 of the height and shrink upwards: 0.9, 0.6 and 0.3 m.
    const float y = height * (0.45f + 0.17f * static_cast<float>(i));
    kit.Add(Shape::Box(Vec3(1.2f - 0.3f * static_cast<float>(i), 0.05f, 0.05f)),
            base + Vec3(0, y, 0), metal);
  }
}

void LifeguardTower(ShapeSink& kit, const Vec3& base, const Paint& wood, const Paint& cabin,
                    const Paint& roof) {
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      kit.Add(Shape::Box(Vec3(0.16f, 3.0f, 0.16f)), base + Vec3(x, 1.5f, z), wood);
  kit.AddBlock(base + Vec3(0, 3.0f, 0), Vec3(2.4f, 0.15f, 2.4f), wood);
  kit.AddBlock(base + Vec3(0, 3.15f, 0.2f), Vec3(2.0f, 1.5f, 1.6f), cabin);
  kit.Add(Shape::Box(Vec3(2.8f, 0.14f, 2.8f)),
          Turned(At(base + Vec3(0, 4.9f, 0)), 8, Vec3(1, 0, 0)), roof);
  // The ladder, leaning towards the sea side.
  for (float x : {-0.35f, 0.35f})
    kit.Add(Shape::Box(Vec3(0.08f, 3.4f, 0.08f)),
            Turned(At(base + Vec3(x, 1.6f, -1.9f)), -22, Vec3(1, 0, 0)), wood);
}

void NeonSign(ShapeSink& kit, const Vec3& centre, float facing, const Vec2& size, const Paint& glow,
              const Paint& frame) {
  kit.Add(Shape::Box(Vec3(0.12f, size.y + 0.2f, size.x + 0.2f)), centre, frame);
  // The glow reaches from 0.05 to 0.11 m out, past the frame's face at 0.06, so it overlaps the
  // frame without sharing a plane. `facing` has to be +1 or -1, as it scales that offset.
  kit.Add(Shape::Box(Vec3(0.06f, size.y, size.x)), centre + Vec3(facing * 0.08f, 0, 0), glow);
}

void Planter(ShapeSink& kit, const Vec3& base, const Paint& box, const Paint& leaves) {
  kit.AddBlock(base, Vec3(1.0f, 0.5f, 1.0f), box);
  kit.Add(Shape::Sphere(0.55f, 8, 5), base + Vec3(0, 0.85f, 0), leaves);
}

void Bench(ShapeSink& kit, const Vec3& base, float yawDegrees, const Paint& wood,
           const Paint& metal) {
  kit.Add(Shape::Box(Vec3(1.6f, 0.08f, 0.45f)), base + Vec3(0, 0.45f, 0), wood, yawDegrees);
  // Add turns a part only about its own middle, so the legs' offsets must be turned as well: at
  // yaw 90 the leg at x 0.65 moves to z -0.65.
  for (float x : {-0.65f, 0.65f})
    kit.Add(Shape::Box(Vec3(0.08f, 0.45f, 0.4f)),
            base + Vec3(0, 0.22f, 0) +
                Vec3(glm::rotate(Mat4(1.0f), glm::radians(yawDegrees), Vec3(0, 1, 0)) *
                     Vec4(x, 0, 0, 0)),
            metal, yawDegrees);
}

}  // namespace swish::props
