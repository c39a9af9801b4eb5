#include "platform/render/MeshLevels.h"

#include <algorithm>
#include <memory>

namespace swish {

namespace {

// Leaving a part out counts as straying this many times its width: a thin line of strong colour
// (a board's painted border, an antenna's bars) shows well below a pixel's width, where a
// silhouette off by as much does not.
constexpr float kLeftOutWeight = 3.0f;

// The middle one of the part's three extents once `linear` has stretched them.
float MiddleWidth(const Mesh& part, const glm::mat3& linear) {
  if (part.positions.empty()) return 0.0f;
  Vec3 low = part.positions.front(), high = low;
  for (const Vec3& p : part.positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  float extents[3];
  for (int i = 0; i < 3; ++i) extents[i] = (high[i] - low[i]) * glm::length(linear[i]);
  std::sort(extents, extents + 3);
  return extents[1];
}

}  // namespace

MeshLevels::MeshLevels(std::vector<float> budgets)
    : budgets_(std::move(budgets)), levels_(budgets_.size() + 1), errors_(budgets_.size() + 1) {}

void MeshLevels::Append(const Mesh& part, const Mat4& transform, std::size_t subMesh,
                        std::uint8_t bone) {
  const glm::mat3 linear(transform);
  const float scale =
      std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
  const float leftOut = MiddleWidth(part, linear) * kLeftOutWeight;  // the error of leaving it out
  for (std::size_t k = 0; k < levels_.size(); ++k) {
    Mesh& level = levels_[k];
    if (level.subMeshes.size() <= subMesh) level.subMeshes.resize(subMesh + 1);
    const float budget = k == 0 ? 0.0f : budgets_[k - 1];
    if (k > 0 && leftOut <= budget) {
      errors_[k] = std::max(errors_[k], leftOut);
      continue;
    }
    const Mesh* shape = &part;
    float error = 0.0f;
    while (shape->coarser.mesh && (error + shape->coarser.error) * scale <= budget) {
      error += shape->coarser.error;
      shape = shape->coarser.mesh.get();
    }
    errors_[k] = std::max(errors_[k], error * scale);
    level.Append(*shape, transform, subMesh, bone);
  }
}

Mesh MeshLevels::Finish() const {
  // The levels kept: each with fewer triangles than the one before, with its error from the
  // full mesh (never less than a finer level's).
  std::vector<std::size_t> kept{0};
  std::vector<float> error{0.0f};
  for (std::size_t k = 1; k < levels_.size(); ++k) {
    if (levels_[k].TriangleCount() >= levels_[kept.back()].TriangleCount()) continue;
    kept.push_back(k);
    error.push_back(std::max(error.back(), errors_[k]));
  }
  const std::size_t subMeshes = levels_.front().subMeshes.size();
  Mesh::Coarser next;
  for (std::size_t i = kept.size(); i-- > 0;) {
    Mesh mesh = levels_[kept[i]];
    mesh.subMeshes.resize(subMeshes);
    mesh.coarser = next;
    if (i == 0) return mesh;
    next = {std::make_shared<const Mesh>(std::move(mesh)), error[i] - error[i - 1]};
  }
  return {};
}

}  // namespace swish
