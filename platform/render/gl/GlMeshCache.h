#pragma once
// GlMeshCache: each Mesh's vertex and index buffers on the GPU, uploaded on first draw and
// released once the mesh itself is gone. Meshes are not changed after they are first drawn. A
// mesh with a recipe (Mesh::recipe) is made here, for the upload only.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlApi.h"

namespace swish {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::vector<std::size_t> firstIndex;  // per submesh, into the index buffer
  std::vector<std::size_t> indexCount;
  GLenum indexType = GL_UNSIGNED_INT;
  std::size_t indexSize = 4;  // bytes an index
  std::size_t bytes = 0;      // in the two buffers
  // A sphere around every vertex, in mesh units: what culling and the choice of detail test.
  Vec3 center{0.0f};
  float radius = 0.0f;
  // For a skinned mesh, the same around the vertices of each bone, by bone index: xyz the
  // centre, w the radius (negative for a bone no vertex follows).
  std::vector<Vec4> boneSpheres;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;
  ~GlMeshCache();

  const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the buffers of meshes that no longer exist.
  void ReleaseGone();
  // What the buffers of the meshes held now take.
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GpuMesh gpu;
  };
  static GpuMesh Upload(const Mesh& mesh);
  void Free(GpuMesh& gpu);

  std::unordered_map<const Mesh*, Entry> entries_;
  std::size_t bytes_ = 0;
};

}  // namespace swish
