#pragma once
// MeshLevels: a mesh and its coarser stand-ins (Mesh::coarser), built side by side from the same
// parts. Each level has a budget: how far, in mesh units, its picture may stray from the full
// mesh's. Every part goes into every level as the coarsest stand-in along its own chain that
// keeps within the budget, and a part so thin that leaving it out keeps within the budget (a
// third of the budget wide) is left out of that level altogether. Finish links the levels into one
// chain; each link's error is what the level adds to the one before, so the errors summed along the
// chain bound every level's straying.
#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

namespace swish {

class MeshLevels {
 public:
  // Level 0 is the full mesh; level k (1, 2, ...) has the budget `budgets[k - 1]`. A part's
  // width is the middle one of its three extents, which bounds how wide it is on screen
  // whichever way it is seen.
  explicit MeshLevels(std::vector<float> budgets);

  // Adds `part`, moved by `transform`, to submesh `subMesh` of every level, as Mesh::Append.
  void Append(const Mesh& part, const Mat4& transform, std::size_t subMesh = 0,
              std::uint8_t bone = 0);

  bool empty() const { return levels_.front().positions.empty(); }
  // The full mesh with its chain of stand-ins. A level that saves no triangles on the one
  // before it is left out, and every level keeps the full mesh's submeshes (some may be empty).
  Mesh Finish() const;

 private:
  std::vector<float> budgets_;
  std::vector<Mesh> levels_;
  std::vector<float> errors_;  // per level: how far its surface may stray from the full mesh's
};

}  // namespace swish
