#include "platform/render/TextMeshLayout.h"

#include <algorithm>

namespace swish {
namespace {

// Glyphs are laid out at this size and scaled to the label's character size.
constexpr float kPixelSize = 48.0f;
// How far a glyph's quad reaches past it: the outline, and room for its soft edge.
constexpr float kGrowTexels = kTextMeshOutlineTexels + 1.5f;

// How far the anchor moves a box of `width` x `height` (y up, origin at the top left).
Vec2 AnchorOffset(TextAnchor anchor, float width, float height) {
  const int index = static_cast<int>(anchor);
  const float column = static_cast<float>(index % 3) * 0.5f;  // left, center, right
  const float row = static_cast<float>(index / 3) * 0.5f;     // upper, middle, lower
  return Vec2(-width * column, height * row);
}

}  // namespace

const std::vector<GlyphQuad>& TextMeshLayout::Update(FontAtlas& font, std::string_view text,
                                                     float characterSize, TextAnchor anchor) {
  if (font_ == &font && revision_ == font.Revision() && text == text_ &&
      characterSize == characterSize_ && anchor == anchor_)
    return glyphs_;
  font_ = &font;
  text_ = text;
  characterSize_ = characterSize;
  anchor_ = anchor;
  glyphs_.clear();
  const float lineHeight = font.LineHeight(kPixelSize);
  if (lineHeight > 0.0f) {
    const float scale = characterSize / lineHeight;
    const float lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    float top = 0.0f;  // of the line, down from the box's top
    for (std::string_view rest = text;;) {
      const std::size_t end = rest.find('\n');
      const std::size_t first = glyphs_.size();
      const float width = font.LayoutLine(rest.substr(0, end), kPixelSize, glyphs_) * scale;
      const Vec2 offset = AnchorOffset(anchor, width, lines * characterSize);
      const float baseline = offset.y - top - font.Ascent(kPixelSize) * scale;
      // Atlas pixels run y down; the label's plane runs y up.
      for (auto g = glyphs_.begin() + static_cast<std::ptrdiff_t>(first); g != glyphs_.end(); ++g) {
        const Vec2 pixels = g->max - g->min, uvs = g->uvMax - g->uvMin;
        const Vec2 texels = uvs * Vec2(font.Width(), font.Height());
        // No farther than the room the atlas holds round the glyph.
        const Vec2 grow = glm::min(pixels / texels * kGrowTexels, Vec2(g->pad));
        const Vec2 uvGrow = grow * uvs / pixels;
        *g = {Vec2(offset.x + (g->min.x - grow.x) * scale, baseline - (g->max.y + grow.y) * scale),
              Vec2(offset.x + (g->max.x + grow.x) * scale, baseline - (g->min.y - grow.y) * scale),
              Vec2(g->uvMin.x - uvGrow.x, g->uvMax.y + uvGrow.y),
              Vec2(g->uvMax.x + uvGrow.x, g->uvMin.y - uvGrow.y), g->pad * scale};
      }
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
      top += characterSize;
    }
  }
  // Read after laying out: rasterising new glyphs moved it on.
  revision_ = font.Revision();
  return glyphs_;
}

}  // namespace swish
