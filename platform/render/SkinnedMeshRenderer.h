#pragma once
// SkinnedMeshRenderer: a MeshRenderer whose vertices follow bones. Each vertex belongs to one
// bone (Mesh::bones) and moves rigidly with it, which is all our procedural figures need: the
// Animator turns the bones' transforms and the body parts follow. The bind pose is the bones'
// pose relative to the renderer when it wakes.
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

  void Awake() override;
  // A vertex of a bone that is gone follows the renderer's own transform.
  void AppendSkinMatrices(std::vector<Mat4>& out) const override;

 private:
  std::vector<Mat4> bindPoses_;  // renderer space to bone space, captured at Awake
};

}  // namespace swish
