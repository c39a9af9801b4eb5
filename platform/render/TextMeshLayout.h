#pragma once
// TextMeshLayout: the glyphs of a label standing in the scene (TextMesh), laid out in its plane
// from the UI's font atlas, and kept while its text, its size, its anchor and the atlas stay the
// same: a renderer keeps one for each label it draws, so a label that does not change is not
// laid out again. Each glyph's quad holds an outline round it too.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextMesh.h"
#include "platform/ui/FontAtlas.h"

namespace swish {

// The outline round a label's glyphs, in atlas texels: glyphs are laid out at one size, so it is
// the same share of every label's height.
inline constexpr float kTextMeshOutlineTexels = 3.5f;

class TextMeshLayout {
 public:
  // The glyphs in the label's plane: scene units, y up, the anchor at the origin, each grown by
  // its outline and half a texel more; uvMin is the atlas at `min` (the lower left), uvMax at
  // `max`.
  const std::vector<GlyphQuad>& Update(FontAtlas& font, std::string_view text, float characterSize,
                                       TextAnchor anchor);

 private:
  std::string text_;
  float characterSize_ = 0.0f;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  const FontAtlas* font_ = nullptr;
  std::uint64_t revision_ = 0;
  std::vector<GlyphQuad> glyphs_;
};

}  // namespace swish
