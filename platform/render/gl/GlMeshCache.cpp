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

namespace {

// The centre of the box around `points` and the distance to the farthest of them.
Vec4 SphereAround(const std::vector<Vec3>& points) {
  if (points.empty()) return Vec4(0.0f, 0.0f, 0.0f, -1.0f);
  Vec3 low = points.front(), high = low;
  for (const Vec3& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const Vec3 center = (low + high) * 0.5f;
  float radius = 0.0f;
  for (const Vec3& p : points) radius = std::max(radius, glm::distance(p, center));
  return Vec4(center, radius);
}

}  // namespace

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
  const Vec4 sphere = SphereAround(mesh.positions);
  gpu.center = Vec3(sphere);
  gpu.radius = std::max(sphere.w, 0.0f);
  if (!mesh.bones.empty()) {
    std::vector<std::vector<Vec3>> byBone;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      const std::uint8_t bone = mesh.bones[i];
      if (byBone.size() <= bone) byBone.resize(bone + 1u);
      byBone[bone].push_back(mesh.positions[i]);
    }
    for (const auto& points : byBone) gpu.boneSpheres.push_back(SphereAround(points));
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
