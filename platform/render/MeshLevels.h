#pragma once
// MeshLevels: a mesh and its coarser stand-ins (Mesh::coarser), built side by side from the same
// parts. Each level has a budget: how far, in mesh units, its picture may stray from the full
// mesh's. Every part goes into every level as the coarsest stand-in along its own chain that
// keeps within the budget, and a part so thin that leaving it out keeps within the budget (a
// third of the budget wide) is left out of that level altogether. Finish links the levels into one
// chain; each link's error is what the level adds to the one before, so the errors summed along the
// chain bound every level's straying.
//
// The levels are planned here and made when drawn: each keeps its parts as shapes and
// transforms (Mesh::recipe), not as vertices.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/MeshShapes.h"

namespace swish {

class MeshLevels {
 public:
  // Level 0 is the full mesh; level k (1, 2, ...) has the budget `budgets[k - 1]`. A part's
  // width is the middle one of its three extents, which bounds how wide it is on screen
  // whichever way it is seen.
  explicit MeshLevels(std::vector<float> budgets);

  // Adds `part`, moved by `transform`, to submesh `subMesh` of every level, as Mesh::Append.
  void Append(const Shape& part, const Mat4& transform, std::size_t subMesh = 0,
              std::uint8_t bone = 0);

  bool empty() const { return parts_.empty(); }
  // The full mesh with its chain of stand-ins, each made when first drawn. A level that saves no
  // triangles on the one before it is left out, and every level keeps the full mesh's
  // submeshes (some may be empty).
  Mesh Finish() const;

  // A part as every level takes it: how many steps down the shape's own chain of stand-ins, or
  // left out.
  static constexpr std::int8_t kLeftOut = -1;
  struct Part {
    Shape shape;
    Mat4 transform;
    std::uint32_t subMesh;
    std::uint8_t bone;
  };

 private:
  struct Level {
    std::vector<std::int8_t> steps;    // per part
    std::vector<std::size_t> indices;  // per submesh
    std::size_t vertices = 0;
    float error = 0.0f;  // how far its surface may stray from the full mesh's
  };
  std::vector<float> budgets_;
  std::vector<Part> parts_;
  std::vector<Level> levels_;
};

}  // namespace swish
