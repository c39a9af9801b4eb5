/*
 * Gathers shapes into meshes with one submesh per material and hangs the results in a scene. The
 * helpers of ShapeSink turn blocks, grounds and yawed parts into calls of the matrix Add.
 * MeshKit's Add appends to a single mesh, while StretchedKit's passes the part to the MeshKit of
 * its ground square. Finish then yields looks, which AddLook attaches to objects.
 */
#include "content/track/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
// How far, in metres, each stand-in of a kit may stray from it: a tenth of a metre first (round
// shapes with fewer steps), then 0.3 m and 1 m (thin poles and bars left out as well). With the
// fog the three are drawn from about 60, 110 and 145 m away in a phone's picture.
const std::vector<float> kStandInBudgets{0.1f, 0.3f, 1.0f};
}  // namespace

// The budgets are a global vector, so a kit must not be built while another source file's globals
// are being initialised.
MeshKit::MeshKit() : mesh_(kStandInBudgets) {}

// A material's place in materials_ is its submesh number: adding A, B, A gives 0, 1, 0. Entries
// must never be reordered or removed, or shapes already appended would change paint.
void MeshKit::Add(const Shape& part, const Mat4& where, const std::shared_ptr<Material>& material) {
  auto slot = std::find(materials_.begin(), materials_.end(), material);
  if (slot == materials_.end()) slot = materials_.insert(materials_.end(), material);
  mesh_.Append(part, where, static_cast<std::size_t>(slot - materials_.begin()));
}

void ShapeSink::Add(const Shape& part, const Vec3& at, const std::shared_ptr<Material>& material,
                    float yawDegrees) {
  Mat4 where = glm::translate(Mat4(1.0f), at);
  // Rotating after the translation turns the shape about its own origin; the other order would
  // swing it around the kit's.
  if (yawDegrees != 0.0f) where = glm::rotate(where, glm::radians(yawDegrees), Vec3(0, 1, 0));
  Add(part, where, material);
}

void ShapeSink::AddBlock(const Vec3& base, const Vec3& size,
                         const std::shared_ptr<Material>& material) {
  Add(Shape::Box(size), base + Vec3(0.0f, size.y * 0.5f, 0.0f), material);
}

// tile is the largest piece allowed and must be above 0: 70 m with a tile of 20 gives four pieces
// of 17.5 m. Separate pieces let StretchedKit spread a ground over its squares.
void ShapeSink::AddGround(const Vec3& top, const Vec2& size,
                          const std::shared_ptr<Material>& material, float tile) {
  const int across = std::max(1, static_cast<int>(std::ceil(size.x / tile)));
  const int along = std::max(1, static_cast<int>(std::ceil(size.y / tile)));
  const Vec2 step(size.x / static_cast<float>(across), size.y / static_cast<float>(along));
  const Shape piece = Shape::Plane(step.x, step.y);
  for (int i = 0; i < across; ++i)
    for (int k = 0; k < along; ++k)
      Add(piece,
          top + Vec3(-size.x * 0.5f + step.x * (static_cast<float>(i) + 0.5f), 0.0f,
                     -size.y * 0.5f + step.y * (static_cast<float>(k) + 0.5f)),
          material);
}

KitLook MeshKit::Finish() const {
  return {std::make_shared<const Mesh>(mesh_.Finish()), materials_};
}

GameObject& AddLook(Scene& scene, std::string name, Transform* parent, const Vec3& localPosition,
                    const KitLook& look) {
  GameObject& object = scene.CreateGameObject(std::move(name), parent);
  object.transform().SetLocalPosition(localPosition);
  // Callers still get a usable object, with no renderer.
  if (!look.mesh || look.mesh->VertexCount() == 0) return object;  // a place with nothing drawn
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.setup.mesh = look.mesh;
  renderer.setup.materials = look.materials;
  return object;
}

std::shared_ptr<Material> PatternedMaterial(std::string name, Color32 color,
                                            MaterialPattern pattern, Color32 patternColor,
                                            float patternScale) {
  auto material = MakeMaterial(std::move(name), color);
  material->pattern = pattern;
  material->patternColor = patternColor;
  material->patternScale = patternScale;
  return material;
}

std::shared_ptr<Material> UnlitMaterial(std::string name, Color32 color) {
  auto material = MakeMaterial(std::move(name), color);
  material->unlit = true;
  return material;
}

}  // namespace swish

namespace swish {

MeshKit& StretchedKit::SquareAt(float x, float z) {
  // Floor keeps squares equal across zero: with 80 m, -10 falls in cell -1, where truncation would
  // put it in 0.
  const auto cell = [&](float v) { return static_cast<int>(std::floor(v / length_)); };
  return squares_[{cell(z), cell(x)}];
}

void StretchedKit::Add(const Shape& part, const Mat4& where,
                       const std::shared_ptr<Material>& material) {
  // Column 3 holds the translation, so a part goes whole into the square of its origin, even if it
  // sticks out.
  SquareAt(where[3].x, where[3].z).Add(part, where, material);
}

std::vector<KitLook> StretchedKit::Finish() const {
  std::vector<KitLook> looks;
  for (const auto& [index, kit] : squares_)
    if (!kit.empty()) looks.push_back(kit.Finish());
  return looks;
}

}  // namespace swish
