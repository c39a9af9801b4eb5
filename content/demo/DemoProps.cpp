/*
 * Turns a mesh and a material into a drawn scene object, and a plain material into a patterned
 * one, for the stage's builders to share.
 */
#include "content/demo/DemoProps.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace swish::demo {

// Adds only a renderer, so a prop takes no part in collisions until the caller gives it a
// collider. Each prop gets a mesh holder of its own, while the material is shared: changing it
// later changes the other props made with it.
GameObject& AddProp(Scene& scene, std::string name, Transform* parent, const Vec3& localPosition,
                    Mesh mesh, std::shared_ptr<Material> material) {
  GameObject& prop = scene.CreateGameObject(std::move(name), parent);
  prop.transform().SetLocalPosition(localPosition);
  auto& renderer = prop.AddComponent<MeshRenderer>();
  renderer.setup.mesh = std::make_shared<const Mesh>(std::move(mesh));
  renderer.SetSharedMaterial(std::move(material));
  return prop;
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

}  // namespace swish::demo
