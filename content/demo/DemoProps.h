#pragma once
// Helpers for putting the demo stage's shapes into the scene.
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Math.h"

namespace swish {

class Scene;
class GameObject;
class Transform;

namespace demo {

// A sleeping object under `parent` (or at the root) at a local position, drawn with one mesh
// in one material.
GameObject& AddProp(Scene& scene, std::string name, Transform* parent, const Vec3& localPosition,
                    Mesh mesh, std::shared_ptr<Material> material);

// A lit material with a pattern over its colour.
std::shared_ptr<Material> PatternedMaterial(std::string name, Color32 color,
                                            MaterialPattern pattern, Color32 patternColor,
                                            float patternScale);

}  // namespace demo
}  // namespace swish
