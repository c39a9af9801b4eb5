#pragma once
// GlFontTexture: the UI font atlas as a two-channel texture (coverage, distance). The texture
// holds only the atlas's top rows, the rows glyphs have reached with at least one empty row
// below, as a power-of-two fraction of its height, so the driver keeps no copy of the empty
// rest; the shaders scale the atlas's v by VScale() (exactly, being a power of two). Whenever
// the atlas has grown (its Revision() changed) only the band of rows that can have changed is
// uploaded (FontAtlas::FirstOpenRow() at the last upload down to UsedRows() now), and the whole
// texture only when it has to grow.
#include <cstdint>

#include "platform/render/gl/GlApi.h"

namespace swish {

class FontAtlas;

class GlFontTexture {
 public:
  GlFontTexture();
  GlFontTexture(const GlFontTexture&) = delete;
  GlFontTexture& operator=(const GlFontTexture&) = delete;
  ~GlFontTexture();

  // Brings the texture up to date with `atlas` and binds it to texture unit 0.
  void Bind(const FontAtlas& atlas);
  // The factor taking the atlas's v to the texture's, once bound.
  float VScale() const { return vScale_; }

 private:
  GLuint texture_ = 0;
  const FontAtlas* atlas_ = nullptr;
  std::uint64_t revision_ = 0;
  int rows_ = 0;     // the texture's height
  int openRow_ = 0;  // the atlas's first open row at the last upload
  float vScale_ = 1.0f;
};

}  // namespace swish
