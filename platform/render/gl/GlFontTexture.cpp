#include "platform/render/gl/GlFontTexture.h"

#include <algorithm>

#include "platform/ui/FontAtlas.h"

namespace swish {

GlFontTexture::GlFontTexture() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlFontTexture::~GlFontTexture() { glDeleteTextures(1, &texture_); }

namespace {

// The fewest of the atlas's top rows, halving its height while they keep an empty row below
// the `used` ones: that row reads as the atlas does where a glyph's edge is filtered.
int TextureRows(int height, int used) {
  int rows = height;
  while (rows % 2 == 0 && rows / 2 > used) rows /= 2;
  return rows;
}

}  // namespace

void GlFontTexture::Bind(const FontAtlas& atlas) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (&atlas == atlas_ && atlas.Revision() == revision_) return;
  const auto& pixels = atlas.Pixels();
  if (pixels.size() < static_cast<std::size_t>(atlas.Width()) * atlas.Height() * 2) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);  // rows of byte pairs
  const int used = std::clamp(atlas.UsedRows(), 0, atlas.Height());
  if (&atlas != atlas_ || (used >= rows_ && rows_ < atlas.Height())) {
    rows_ = TextureRows(atlas.Height(), used);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, atlas.Width(), rows_, 0, GL_RG, GL_UNSIGNED_BYTE,
                 pixels.data());
    vScale_ = static_cast<float>(atlas.Height()) / static_cast<float>(rows_);
  } else {
    const int top = std::clamp(openRow_, 0, used);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, atlas.Width(), used - top, GL_RG, GL_UNSIGNED_BYTE,
                    pixels.data() + std::size_t{2} * atlas.Width() * top);
  }
  atlas_ = &atlas;
  revision_ = atlas.Revision();
  openRow_ = atlas.FirstOpenRow();
}

}  // namespace swish
