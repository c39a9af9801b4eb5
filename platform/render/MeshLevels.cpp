#include "platform/render/MeshLevels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace swish {

namespace {

// Leaving a part out counts as straying this many times its width: a thin line of strong colour
// (a board's painted border, an antenna's bars) shows well below a pixel's width, where a
// silhouette off by as much does not.
constexpr float kLeftOutWeight = 3.0f;

// What planning a part needs of its shape: the box around its vertices and, down its chain of
// stand-ins, how far each link strays and what each adds to a level. Kits repeat their shapes
// (every lamp post, every tile of ground), so each shape is made once for its plan and the plan
// remembered for the rest of the run: a few hundred shapes an environment.
struct ShapePlan {
  Vec3 low{0.0f}, high{0.0f};
  struct Step {
    float error;  // from the step before; 0 for the shape itself
    std::size_t vertices, indices;
  };
  std::vector<Step> chain;  // the shape itself, then its stand-ins
};

ShapePlan Plan(const Mesh& shape) {
  ShapePlan plan;
  if (!shape.positions.empty()) {
    plan.low = plan.high = shape.positions.front();
    for (const Vec3& p : shape.positions) {
      plan.low = glm::min(plan.low, p);
      plan.high = glm::max(plan.high, p);
    }
  }
  float error = 0.0f;
  for (const Mesh* step = &shape; step; step = step->coarser.mesh.get()) {
    std::size_t indices = 0;  // what Mesh::Append takes: whole triangles of every submesh
    for (const auto& sub : step->subMeshes) indices += sub.size() / 3 * 3;
    plan.chain.push_back({error, step->positions.size(), indices});
    error = step->coarser.error;
  }
  return plan;
}

const ShapePlan& PlanOf(const Shape& shape) {
  using Key = std::array<std::uint32_t, 8>;
  const auto bits = [](float v) {  // the browser's library has no std::bit_cast yet
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  const Key key{static_cast<std::uint32_t>(shape.kind),
                bits(shape.size.x),
                bits(shape.size.y),
                bits(shape.size.z),
                bits(shape.radius),
                bits(shape.length),
                static_cast<std::uint32_t>(shape.segments),
                static_cast<std::uint32_t>(shape.rings)};
  static std::mutex mutex;  // environments are set up on a worker as well as on the main thread
  static std::map<Key, ShapePlan> plans;
  const std::lock_guard lock(mutex);
  auto it = plans.find(key);
  if (it == plans.end()) it = plans.emplace(key, Plan(shape.Make())).first;
  return it->second;  // a map's entries stay where they are
}

// The middle one of the shape's three extents once `linear` has stretched them.
float MiddleWidth(const ShapePlan& shape, const glm::mat3& linear) {
  float extents[3];
  for (int i = 0; i < 3; ++i) extents[i] = (shape.high[i] - shape.low[i]) * glm::length(linear[i]);
  std::sort(extents, extents + 3);
  return extents[1];
}

// Level `steps` of every part, appended in order: what the plan of one level makes, in arrays
// of the planned sizes (`indices` per submesh).
Mesh MakeLevel(const std::vector<MeshLevels::Part>& parts, const std::vector<std::int8_t>& steps,
               std::size_t vertices, const std::vector<std::size_t>& indices) {
  Mesh level;
  level.positions.reserve(vertices);
  level.normals.reserve(vertices);
  level.uvs.reserve(vertices);
  level.subMeshes.resize(indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) level.subMeshes[i].reserve(indices[i]);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const MeshLevels::Part& part = parts[i];
    if (steps[i] == MeshLevels::kLeftOut) continue;
    const Mesh made = part.shape.Make();
    const Mesh* shape = &made;
    for (int k = 0; k < steps[i]; ++k) shape = shape->coarser.mesh.get();
    level.Append(*shape, part.transform, part.subMesh, part.bone);
  }
  return level;
}

}  // namespace

MeshLevels::MeshLevels(std::vector<float> budgets)
    : budgets_(std::move(budgets)), levels_(budgets_.size() + 1) {}

void MeshLevels::Append(const Shape& part, const Mat4& transform, std::size_t subMesh,
                        std::uint8_t bone) {
  const ShapePlan& plan = PlanOf(part);
  const glm::mat3 linear(transform);
  const float scale =
      std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
  const float leftOut = MiddleWidth(plan, linear) * kLeftOutWeight;  // the error of leaving it out
  parts_.push_back({part, transform, static_cast<std::uint32_t>(subMesh), bone});
  for (std::size_t k = 0; k < levels_.size(); ++k) {
    Level& level = levels_[k];
    if (level.indices.size() <= subMesh) level.indices.resize(subMesh + 1);
    const float budget = k == 0 ? 0.0f : budgets_[k - 1];
    if (k > 0 && leftOut <= budget) {
      level.error = std::max(level.error, leftOut);
      level.steps.push_back(kLeftOut);
      continue;
    }
    // The coarsest stand-in down the shape's chain that keeps within the budget.
    std::size_t steps = 0;
    float error = 0.0f;
    while (steps + 1 < plan.chain.size() && (error + plan.chain[steps + 1].error) * scale <= budget)
      error += plan.chain[++steps].error;
    level.error = std::max(level.error, error * scale);
    level.steps.push_back(static_cast<std::int8_t>(steps));
    level.indices[subMesh] += plan.chain[steps].indices;
    level.vertices += plan.chain[steps].vertices;
  }
}

Mesh MeshLevels::Finish() const {
  if (parts_.empty()) return {};
  const auto triangles = [](const Level& level) {
    std::size_t count = 0;
    for (const std::size_t indices : level.indices) count += indices / 3;
    return count;
  };
  // The levels kept: each with fewer triangles than the one before, with its error from the
  // full mesh (never less than a finer level's).
  std::vector<std::size_t> kept{0};
  std::vector<float> error{0.0f};
  for (std::size_t k = 1; k < levels_.size(); ++k) {
    if (triangles(levels_[k]) >= triangles(levels_[kept.back()])) continue;
    kept.push_back(k);
    error.push_back(std::max(error.back(), levels_[k].error));
  }
  // Every level's recipe shares the one list of parts.
  const auto parts = std::make_shared<const std::vector<Part>>(parts_);
  const std::size_t subMeshes = levels_.front().indices.size();
  Mesh::Coarser next;
  for (std::size_t i = kept.size(); i-- > 0;) {
    const Level& level = levels_[kept[i]];
    Mesh mesh;
    mesh.recipeVertices = level.vertices;
    mesh.recipeIndices = level.indices;
    mesh.recipeIndices.resize(subMeshes);
    mesh.recipe = [parts, steps = level.steps, vertices = mesh.recipeVertices,
                   indices = mesh.recipeIndices] {
      return MakeLevel(*parts, steps, vertices, indices);
    };
    mesh.coarser = next;
    if (i == 0) return mesh;
    next = {std::make_shared<const Mesh>(std::move(mesh)), error[i] - error[i - 1]};
  }
  return {};
}

}  // namespace swish
