#include "content/track/HumanFigure.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshLevels.h"
#include "platform/render/MeshShapes.h"

namespace swish {

namespace {
enum Slot : std::size_t { kShoes = 0, kSkin = 1, kClothes = 2 };

Mat4 At(const Vec3& p) { return glm::translate(Mat4(1.0f), p); }
// Tilted about z by `degrees` (arms spread a little out of the vertical).
Mat4 AtTilted(const Vec3& p, float degrees) {
  return glm::rotate(At(p), glm::radians(degrees), Vec3(0, 0, 1));
}
}  // namespace

Mesh MakeHumanFigure() {
  MeshLevels figure({0.03f});  // a stand-in a few centimetres off, for far away
  const Shape leg = Shape::Capsule(0.09f, 0.9f, 8, 2);
  const Shape shoe = Shape::RoundedBox(Vec3(0.16f, 0.1f, 0.28f), 0.04f, 1);
  for (float side : {-1.0f, 1.0f}) {
    figure.Append(shoe, At(Vec3(side * 0.11f, 0.05f, -0.04f)), kShoes);
    figure.Append(leg, At(Vec3(side * 0.11f, 0.5f, 0.0f)), kClothes);
    // Raised arms, spread a little: sleeves up to the elbow, bare forearms and hands above.
    figure.Append(Shape::Capsule(0.07f, 0.42f, 8, 2),
                  AtTilted(Vec3(side * 0.3f, 1.52f, 0.0f), -side * 12.0f), kClothes);
    figure.Append(Shape::Capsule(0.06f, 0.48f, 8, 2),
                  AtTilted(Vec3(side * 0.36f, 1.92f, 0.0f), -side * 8.0f), kSkin);
  }
  figure.Append(Shape::RoundedBox(Vec3(0.5f, 0.62f, 0.28f), 0.1f, 2), At(Vec3(0.0f, 1.22f, 0.0f)),
                kClothes);
  figure.Append(Shape::Cylinder(0.06f, 0.12f, 8), At(Vec3(0.0f, 1.57f, 0.0f)), kSkin);
  figure.Append(Shape::Sphere(0.15f, 12, 8), At(Vec3(0.0f, 1.74f, 0.0f)), kSkin);
  return figure.Finish();
}

}  // namespace swish
