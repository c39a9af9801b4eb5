#pragma once
// Mesh: triangles in the object's local space, grouped into submeshes that each take one material
// slot of the renderer. Triangles wind counter-clockwise around their outward normal:
// (b - a) x (c - a) points out of the surface.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  // Per vertex, the bone of a SkinnedMeshRenderer that moves it; empty: the mesh is rigid.
  std::vector<std::uint8_t> bones;
  // Indices into the vertex arrays, three per triangle; submesh i is drawn with material slot i.
  std::vector<std::vector<std::uint32_t>> subMeshes;

  // A cheaper stand-in with the same submeshes, drawn instead where the two cannot be told
  // apart: once `error` (mesh units: the farthest the stand-in's surface strays from this one)
  // is smaller than a pixel on screen. A software rasteriser's cost is mostly per triangle,
  // and far away props have many triangles to a few pixels. Append does not carry it over:
  // MeshLevels builds the chain of a mesh put together from parts.
  struct Coarser {
    std::shared_ptr<const Mesh> mesh;
    float error = 0.0f;
  };
  Coarser coarser;

  // A mesh made only when it is drawn (MeshLevels): its arrays above stay empty, the renderer
  // has `recipe` make them (coarser left out) at each upload and lets them go once the GPU holds
  // them, so a run without a window meshes nothing and a window keeps no second copy. What is
  // read before the arrays exist is kept beside the recipe.
  std::function<Mesh()> recipe;
  std::size_t recipeVertices = 0;
  std::vector<std::size_t> recipeIndices;  // per submesh

  // Whether the arrays are here or made by the recipe.
  std::size_t VertexCount() const { return recipe ? recipeVertices : positions.size(); }
  std::size_t SubMeshCount() const { return recipe ? recipeIndices.size() : subMeshes.size(); }
  std::size_t IndexCount(std::size_t subMesh) const {
    return recipe ? recipeIndices[subMesh] : subMeshes[subMesh].size();
  }
  std::size_t TriangleCount() const;

  // Adds `part`, moved by `transform`, to submesh `subMesh` (created if missing), its vertices
  // following `bone`. How figures and props are put together from primitive shapes.
  void Append(const Mesh& part, const Mat4& transform, std::size_t subMesh = 0,
              std::uint8_t bone = 0);
};

}  // namespace swish
