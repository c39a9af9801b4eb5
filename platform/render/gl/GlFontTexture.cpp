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

void GlFontTexture::Bind(const FontAtlas& atlas) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (&atlas == atlas_ && atlas.Revision() == revision_) return;
  const auto& pixels = atlas.Pixels();
  if (pixels.size() < static_cast<std::size_t>(atlas.Width()) * atlas.Height() * 2) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);  // rows of byte pairs
  if (&atlas != atlas_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, atlas.Width(), atlas.Height(), 0, GL_RG,
                 GL_UNSIGNED_BYTE, pixels.data());
  } else {
    const int top = std::clamp(openRow_, 0, atlas.Height());
    const int bottom = std::clamp(atlas.UsedRows(), top, atlas.Height());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, atlas.Width(), bottom - top, GL_RG, GL_UNSIGNED_BYTE,
                    pixels.data() + std::size_t{2} * atlas.Width() * top);
  }
  atlas_ = &atlas;
  revision_ = atlas.Revision();
  openRow_ = atlas.FirstOpenRow();
}

}  // namespace swish
