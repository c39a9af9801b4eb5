#pragma once
// Material: how a surface looks. Materials are shared between renderers (a ball skin, an outfit's
// cloth), so a change to one shows on every renderer that holds it.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

// A procedural pattern drawn by the fragment shader in `patternColor` over `color`.
enum class MaterialPattern {
  None,
  Stripes,  // bands across the object's local y, `patternScale` bands per unit
  Panels,   // a checker of squares in the mesh's uvs, `patternScale` squares per uv unit
  Seams,    // thin lines along the uv grid, like the seams of a ball
};

struct Material {
  std::string name;
  Color32 color;
  MaterialPattern pattern = MaterialPattern::None;
  Color32 patternColor{0, 0, 0, 255};
  float patternScale = 4.0f;
  // Drawn at full colour with no lighting: glows, signs, UI-like things in the world.
  bool unlit = false;
};

// One material per submesh slot of a renderer.
using MaterialList = std::vector<std::shared_ptr<Material>>;

// A fresh shared material of one colour.
inline std::shared_ptr<Material> MakeMaterial(std::string name, Color32 color) {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->color = color;
  return material;
}

}  // namespace swish
