#pragma once
// SkinnedMeshRenderer: a MeshRenderer whose vertices follow bones. Each vertex belongs to one
// bone (Mesh::bones) and moves rigidly with it, which is all our procedural figures need: the
// Animator turns the bones' transforms and the body parts follow. The bind pose is the bones'
// pose relative to the renderer when it wakes.
#include <cstddef>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace swish {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  // The bones, by the index that the mesh's vertices name; filled by the scene like `setup`.
  struct Skin {
    std::vector<Ref<GameObject>> bones;
  };
  Skin skin;

  // The bones a vertex can name; bones past it are ignored.
  static constexpr std::size_t kMaxBones = 32;

  void Awake() override;
  // Always kMaxBones matrices, so whatever bone a vertex names has one: a vertex of a bone that
  // is gone, or that the skin does not list, follows the renderer's own transform.
  void AppendSkinMatrices(std::vector<Mat4>& out) const override;

 private:
  std::vector<Mat4> bindPoses_;  // renderer space to bone space, captured at Awake
};

}  // namespace swish
