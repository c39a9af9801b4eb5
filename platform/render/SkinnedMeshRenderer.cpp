/*
 * Captures each bone's bind pose on waking, then turns the current bone transforms into skin
 * matrices that take renderer-space vertices to world space.
 */
#include "platform/render/SkinnedMeshRenderer.h"

namespace swish {

void SkinnedMeshRenderer::Awake() {
  const Mat4 rendererToWorld = transform().LocalToWorld();
  bindPoses_.clear();
  for (const auto& bone : skin.bones)
    bindPoses_.push_back(bone ? glm::inverse(bone->transform().LocalToWorld()) * rendererToWorld
                              : Mat4(1.0f));
}

void SkinnedMeshRenderer::AppendSkinMatrices(std::vector<Mat4>& out) const {
  const Mat4 rendererToWorld = transform().LocalToWorld();
  for (std::size_t i = 0; i < kMaxBones; ++i) {
    GameObject* bone = i < skin.bones.size() ? skin.bones[i].get() : nullptr;
    // The bind pose undoes the bone's waking transform, so an unmoved bone yields the renderer's
    // waking matrix.
    out.push_back(bone && i < bindPoses_.size() ? bone->transform().LocalToWorld() * bindPoses_[i]
                                                : rendererToWorld);
  }
}

}  // namespace swish
