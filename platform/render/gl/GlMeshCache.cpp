#include "platform/render/gl/GlMeshCache.h"

#include <algorithm>

namespace swish {

namespace {
// Interleaved: position, normal, uv, bone.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  float bone;
};
}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : entries_) Free(entry.gpu);
}

const GpuMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto it = entries_.find(mesh.get());
  // A gone mesh whose address a new one took: the entry is stale.
  if (it != entries_.end() && it->second.mesh.lock() != mesh) {
    Free(it->second.gpu);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) it = entries_.emplace(mesh.get(), Entry{mesh, Upload(*mesh)}).first;
  return it->second.gpu;
}

void GlMeshCache::ReleaseGone() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

GpuMesh GlMeshCache::Upload(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.VertexCount());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec3& p = mesh.positions[i];
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
    const float bone = i < mesh.bones.size() ? static_cast<float>(mesh.bones[i]) : 0.0f;
    vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, bone};
  }
  GpuMesh gpu;
  if (!mesh.positions.empty()) {
    Vec3 low = mesh.positions.front(), high = low;
    for (const Vec3& p : mesh.positions) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    gpu.center = (low + high) * 0.5f;
    for (const Vec3& p : mesh.positions)
      gpu.radius = std::max(gpu.radius, glm::distance(p, gpu.center));
  }
  std::vector<std::uint32_t> indices;
  for (const auto& sub : mesh.subMeshes) {
    gpu.firstIndex.push_back(indices.size());
    gpu.indexCount.push_back(sub.size());
    indices.insert(indices.end(), sub.begin(), sub.end());
  }
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ebo);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const auto attribute = [](GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 3, offsetof(Vertex, normal));
  attribute(2, 2, offsetof(Vertex, uv));
  attribute(3, 1, offsetof(Vertex, bone));
  glBindVertexArray(0);
  return gpu;
}

void GlMeshCache::Free(GpuMesh& gpu) {
  glDeleteBuffers(1, &gpu.ebo);
  glDeleteBuffers(1, &gpu.vbo);
  glDeleteVertexArrays(1, &gpu.vao);
}

}  // namespace swish
