#include "platform/render/Mesh.h"

namespace swish {

std::size_t Mesh::TriangleCount() const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < SubMeshCount(); ++i) count += IndexCount(i) / 3;
  return count;
}

void Mesh::Append(const Mesh& part, const Mat4& transform, std::size_t subMesh, std::uint8_t bone) {
  const auto base = static_cast<std::uint32_t>(positions.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform turns the winding inside out; swap two corners to keep it outward.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;

  // Bones stay empty until a part asks for one other than 0 (the first part too).
  const bool rigged = !bones.empty() || bone != 0;
  if (rigged) bones.resize(positions.size(), 0);
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    positions.push_back(Vec3(transform * Vec4(part.positions[i], 1.0f)));
    normals.push_back(glm::normalize(normalMatrix * part.normals[i]));
    uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2(0.0f));
    if (rigged) bones.push_back(bone);
  }
  if (subMeshes.size() <= subMesh) subMeshes.resize(subMesh + 1);
  auto& target = subMeshes[subMesh];
  for (const auto& indices : part.subMeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      target.push_back(base + indices[i]);
      target.push_back(base + indices[mirrored ? i + 2 : i + 1]);
      target.push_back(base + indices[mirrored ? i + 1 : i + 2]);
    }
  }
}

}  // namespace swish
