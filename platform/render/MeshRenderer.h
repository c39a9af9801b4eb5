#pragma once
// MeshRenderer: draws a mesh at its object's transform. Submesh i takes material slot i; a mesh
// with more submeshes than slots draws the rest with the last slot, and an empty list draws in
// plain white.
//
// The material list works like the level designer's: materials() hands out a copy of the list
// (the materials in it are shared, not copied), the caller replaces slots in the copy, and
// SetMaterials gives it back.
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderWorld.h"

namespace swish {

class MeshRenderer : public RenderComponent<MeshRenderer> {
 public:
  struct Setup {
    std::shared_ptr<const Mesh> mesh;
    MaterialList materials;
  };
  Setup setup;

  MaterialList materials() const { return setup.materials; }
  void SetMaterials(MaterialList materials) { setup.materials = std::move(materials); }
  // Slot 0, or null with an empty list.
  std::shared_ptr<Material> sharedMaterial() const;
  // Puts `material` into slot 0, making the slot if the list is empty.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // The material submesh `subMesh` is drawn with; null when the list is empty.
  const Material* MaterialForSubMesh(std::size_t subMesh) const;

  // World matrix of each bone for a skinned mesh; empty when the mesh is rigid.
  virtual void AppendSkinMatrices(std::vector<Mat4>& /*out*/) const {}
};

}  // namespace swish
