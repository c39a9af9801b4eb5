// The font texture holds the atlas's used rows texel for texel while glyphs are added, though it
// keeps only the top of the atlas and sends only the rows that can have changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/gl/GlFontTexture.h"
#include "platform/ui/FontAtlas.h"
#include "tests/platform/render/GlTestDisplay.h"

namespace swish::testing {
namespace {

// The texture's texels, `rows` of the atlas's width, read back through a framebuffer.
std::vector<std::uint8_t> TextureTexels(const FontAtlas& atlas, int rows) {
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         static_cast<GLuint>(texture), 0);
  std::vector<std::uint8_t> texels(std::size_t{2} * atlas.Width() * rows);
  glPixelStorei(GL_PACK_ALIGNMENT, 2);
  glReadPixels(0, 0, atlas.Width(), rows, GL_RG, GL_UNSIGNED_BYTE, texels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return texels;
}

TEST(GlFontTexture, HoldsTheAtlasAsGlyphsFillShelfAfterShelf) {
  const auto window = OpenTestWindowOrRerun(64, 64);
  if (!window) return;
  const std::string path = FontAtlas::FindSystemFont();
  ASSERT_FALSE(path.empty()) << "scripts/install-deps installs fonts-dejavu-core";
  const auto atlas = FontAtlas::Load(path);
  ASSERT_TRUE(atlas);
  GlFontTexture texture;
  texture.Bind(*atlas);
  const int firstShelf = atlas->UsedRows();
  const float firstScale = texture.VScale();
  std::vector<GlyphQuad> quads;
  // Large glyphs a few at a time, each batch uploaded before the next: the shelves fill and
  // new ones start below, in the middle of a batch too.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (std::size_t at = 0; at < letters.size(); at += 7) {
    atlas->LayoutLine(letters.substr(at, 7), 90.0f, quads);
    texture.Bind(*atlas);
  }
  ASSERT_GT(atlas->FirstOpenRow(), firstShelf) << "the letters reach a few shelves";
  EXPECT_GT(firstScale, texture.VScale()) << "the texture grew with them";
  const int rows = static_cast<int>(static_cast<float>(atlas->Height()) / texture.VScale());
  EXPECT_GT(rows, atlas->UsedRows()) << "an empty row below the glyphs";
  EXPECT_LT(rows, atlas->Height()) << "the empty rest of the atlas stays out";
  const auto span = atlas->Pixels();
  EXPECT_TRUE(TextureTexels(*atlas, rows) ==
              std::vector<std::uint8_t>(span.begin(),
                                        span.begin() + std::size_t{2} * atlas->Width() * rows));
}

}  // namespace
}  // namespace swish::testing
