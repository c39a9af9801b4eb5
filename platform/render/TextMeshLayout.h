#pragma once
// TextMeshLayout: the glyphs of a label standing in the scene (TextMesh), laid out in its plane
// from the UI's font atlas, and kept while its text, its size, its anchor and the atlas stay the
// same: a renderer keeps one for each label it draws, so a label that does not change is not
// laid out again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextMesh.h"
#include "platform/ui/FontAtlas.h"

namespace swish {

class TextMeshLayout {
 public:
  // The glyphs in the label's plane: scene units, y up, the anchor at the origin; uvMin is the
  // atlas at `min` (the glyph's lower left), uvMax at `max`.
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
