/*
 * Records two buffers and the attribute layout in a vertex array once, then refills both buffers
 * on each Upload and draws from them by index range. DrawRange binds nothing itself, so it draws
 * from whichever vertex array is bound.
 */
#include "platform/render/gl/GlStream.h"

namespace swish {

GlStream::GlStream(std::size_t vertexSize, const std::vector<GlAttribute>& attributes)
    : vertexSize_(vertexSize) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array remembers this binding, so binding it alone brings the indices back for a
  // draw.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  for (const GlAttribute& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.components, a.type, a.normalized ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(vertexSize),
                          reinterpret_cast<const void*>(a.offset));
  }
  glBindVertexArray(0);
}

GlStream::~GlStream() {
  glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlStream::Upload(const void* vertices, std::size_t vertexCount,
                      const std::vector<std::uint32_t>& indices) {
  // Must come before the index upload below, which writes to the element buffer of the bound
  // vertex array.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphan the old storage so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * vertexSize_), vertices,
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STREAM_DRAW);
}

void GlStream::DrawRange(std::size_t first, std::size_t count) {
  // GL takes the start as a byte offset: with 4-byte indices, a first of 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

}  // namespace swish
