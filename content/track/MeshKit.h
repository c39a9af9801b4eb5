#pragma once
// MeshKit: a stretch of scenery or a prop put together from primitive shapes, merged into one
// mesh with a submesh for each material. Templates make their kits once, when the template is
// made; every instance then shares the finished mesh, so a level build creates a handful of
// objects instead of one per shape, and the renderer draws each material of a stretch at once.
// Every kit comes with coarser stand-ins for far away (MeshLevels): its round shapes with fewer
// steps, its slender parts left out.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshLevels.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/Math.h"

namespace swish {

class GameObject;
class Scene;
class Transform;

// A finished kit: the merged mesh and its material slots, shared by every object drawn with it.
struct KitLook {
  std::shared_ptr<const Mesh> mesh;
  MaterialList materials;
};

// Where shapes are put together: a kit, or a long stretch of them.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  // Adds `part`, moved by `where`, drawn with `material`.
  virtual void Add(const Shape& part, const Mat4& where,
                   const std::shared_ptr<Material>& material) = 0;
  // The same, moved to `at` and turned `yawDegrees` about the vertical axis.
  void Add(const Shape& part, const Vec3& at, const std::shared_ptr<Material>& material,
           float yawDegrees = 0.0f);
  // A box standing on `base` (the middle of its bottom face).
  void AddBlock(const Vec3& base, const Vec3& size, const std::shared_ptr<Material>& material);
  // Flat ground facing up, centred on `top`, `size` across x and z, laid in tiles of at most
  // `tile` metres: light and fog are worked out at the vertices, so one huge quad would take the
  // fog of its far corners everywhere.
  void AddGround(const Vec3& top, const Vec2& size, const std::shared_ptr<Material>& material,
                 float tile = 16.0f);
};

class MeshKit : public ShapeSink {
 public:
  MeshKit();
  using ShapeSink::Add;
  void Add(const Shape& part, const Mat4& where,
           const std::shared_ptr<Material>& material) override;

  bool empty() const { return mesh_.empty(); }
  KitLook Finish() const;

 private:
  MeshLevels mesh_;
  MaterialList materials_;
};

// A sleeping object under `parent` (or at the root) at `localPosition`, drawn with `look`.
GameObject& AddLook(Scene& scene, std::string name, Transform* parent, const Vec3& localPosition,
                    const KitLook& look);

// A fresh lit material with a pattern over its colour.
std::shared_ptr<Material> PatternedMaterial(std::string name, Color32 color,
                                            MaterialPattern pattern, Color32 patternColor,
                                            float patternScale);
// A fresh material drawn at full colour with no lighting: signs, water shine, glows.
std::shared_ptr<Material> UnlitMaterial(std::string name, Color32 color);

}  // namespace swish

namespace swish {

// Scenery that runs a long way down the track and out to the sides, cut into squares of
// `stretchLength` metres of x and z, each one kit: the renderer leaves out the squares behind
// the camera or out of the picture, and draws the far ones with their stand-ins (a square's
// nearest point sets how far it is).
class StretchedKit : public ShapeSink {
 public:
  explicit StretchedKit(float stretchLength) : length_(stretchLength) {}
  using ShapeSink::Add;
  // Adds `part` to the square that holds the point it is moved to.
  void Add(const Shape& part, const Mat4& where,
           const std::shared_ptr<Material>& material) override;
  std::vector<KitLook> Finish() const;

 private:
  MeshKit& SquareAt(float x, float z);
  float length_;
  std::map<std::pair<int, int>, MeshKit> squares_;  // by z, then x
};

}  // namespace swish
