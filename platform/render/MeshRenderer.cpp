/*
 * Looks up and replaces materials in the setup's slot list, which may be empty.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace swish {

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return setup.materials.empty() ? nullptr : setup.materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (setup.materials.empty()) {
    setup.materials.push_back(std::move(material));
  } else {
    setup.materials.front() = std::move(material);
  }
}

const Material* MeshRenderer::MaterialForSubMesh(std::size_t subMesh) const {
  if (setup.materials.empty()) return nullptr;
  // With 2 slots, submesh 5 takes slot 1; the empty check comes first because 0 - 1 would wrap
  // round.
  return setup.materials[std::min(subMesh, setup.materials.size() - 1)].get();
}

}  // namespace swish
