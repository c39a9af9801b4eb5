#include "platform/render/gl/GlMeshCache.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/packing.hpp>

namespace swish {

namespace {

// Interleaved in 24 bytes rather than 36: the position in floats, the normal in 10 bits a
// component (GL_INT_2_10_10_10_REV), the uv in half floats and the bone in a byte.
struct Vertex {
  float position[3];
  std::uint32_t normal;
  std::uint16_t uv[2];
  std::uint8_t bone[4];  // the first; the rest keep the stride a multiple of four
};
static_assert(sizeof(Vertex) == 24);

std::uint32_t PackNormal(const Vec3& n) {
  const auto component = [](float v) {
    const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f);
    return static_cast<std::uint32_t>(q) & 0x3ffu;
  };
  return component(n.x) | component(n.y) << 10 | component(n.z) << 20;
}

// The indices of every submesh one after another, as `Index`.
template <typename Index>
std::vector<Index> Indices(const Mesh& mesh) {
  std::vector<Index> indices;
  for (const auto& sub : mesh.subMeshes)
    for (const std::uint32_t i : sub) indices.push_back(static_cast<Index>(i));
  return indices;
}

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
  if (it == entries_.end()) {
    // A mesh made when drawn is made for this upload and let go after it: the GPU's copy is
    // the only one kept, and a second cache (another renderer) has the recipe make it again.
    GpuMesh gpu = mesh->recipe ? Upload(mesh->recipe()) : Upload(*mesh);
    it = entries_.emplace(mesh.get(), Entry{mesh, std::move(gpu)}).first;
    bytes_ += it->second.gpu.bytes;
  }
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
    const std::uint8_t bone = i < mesh.bones.size() ? mesh.bones[i] : 0;
    vertices[i] = {{p.x, p.y, p.z},
                   PackNormal(n),
                   {glm::packHalf1x16(uv.x), glm::packHalf1x16(uv.y)},
                   {bone, 0, 0, 0}};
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
  std::size_t first = 0;
  for (const auto& sub : mesh.subMeshes) {
    gpu.firstIndex.push_back(first);
    gpu.indexCount.push_back(sub.size());
    first += sub.size();
  }
  // Two bytes an index where they reach every vertex: nearly every mesh.
  const bool narrow = vertices.size() <= 0x10000;
  gpu.indexType = narrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  gpu.indexSize = narrow ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ebo);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  const auto upload = [](const auto& indices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(indices[0])), indices.data(),
                 GL_STATIC_DRAW);
  };
  if (narrow) {
    upload(Indices<std::uint16_t>(mesh));
  } else {
    upload(Indices<std::uint32_t>(mesh));
  }
  gpu.bytes = vertices.size() * sizeof(Vertex) + first * gpu.indexSize;
  const auto attribute = [](GLuint location, GLint components, GLenum type, bool normalised,
                            std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalised ? GL_TRUE : GL_FALSE,
                          sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
  attribute(1, 4, GL_INT_2_10_10_10_REV, true, offsetof(Vertex, normal));
  attribute(2, 2, GL_HALF_FLOAT, false, offsetof(Vertex, uv));
  attribute(3, 1, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bone));
  glBindVertexArray(0);
  return gpu;
}

void GlMeshCache::Free(GpuMesh& gpu) {
  bytes_ -= gpu.bytes;
  glDeleteBuffers(1, &gpu.ebo);
  glDeleteBuffers(1, &gpu.vbo);
  glDeleteVertexArrays(1, &gpu.vao);
}

}  // namespace swish
