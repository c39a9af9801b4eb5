#pragma once
// GlFontTexture: the UI font atlas as a two-channel texture (coverage, distance), uploaded whole
// once, then, whenever the atlas has grown (its Revision() changed), only the band of rows that
// can have changed since the last upload (FontAtlas::FirstOpenRow() then, to UsedRows() now).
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

 private:
  GLuint texture_ = 0;
  const FontAtlas* atlas_ = nullptr;
  std::uint64_t revision_ = 0;
  int openRow_ = 0;  // the atlas's first open row at the last upload
};

}  // namespace swish
