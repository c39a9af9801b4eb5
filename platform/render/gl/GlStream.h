#pragma once
// GlStream: a vertex array whose vertices and indices are rewritten every frame (lines,
// particles, text, UI). Attributes are described once; Upload replaces the contents.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/gl/GlApi.h"

namespace swish {

struct GlAttribute {
  GLuint location;
  GLint components;
  GLenum type;
  bool normalized;
  std::size_t offset;
};

class GlStream {
 public:
  GlStream(std::size_t vertexSize, const std::vector<GlAttribute>& attributes);
  GlStream(const GlStream&) = delete;
  GlStream& operator=(const GlStream&) = delete;
  ~GlStream();

  // Binds the stream and fills it; leaves it bound for drawing.
  void Upload(const void* vertices, std::size_t vertexCount,
              const std::vector<std::uint32_t>& indices);
  void Bind() const { glBindVertexArray(vao_); }
  // Draws `count` indices from `first` of what was uploaded last.
  static void DrawRange(std::size_t first, std::size_t count);

 private:
  std::size_t vertexSize_;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
};

}  // namespace swish
