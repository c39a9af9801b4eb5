#pragma once
// UiPainter: appends shapes and glyphs to a UiDrawList, starting a new draw command whenever
// the clip rectangle changes, so the list stays well formed: every index points at a vertex
// of the list, and the commands cover the indices in order, a whole number of triangles each.
#include <span>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

class UiPainter {
 public:
  UiPainter(UiDrawList& list, Vec2 whiteUv);

  Vec2 whiteUv() const { return whiteUv_; }

  // Window pixels; a zero width draws without clipping.
  void SetClip(const UiClipRect& clip);
  // Triangles given as a plain list, three vertices each; a remainder is ignored.
  void AddTriangles(std::span<const UiVertex> vertices);
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color);
  void AddRect(const UiRect& rect, Color32 color);
  // The outline of the glyph drawn at `min`..`max` from `uvMin`..`uvMax`: what eight copies of
  // it shifted `width` pixels in the eight directions would cover, in one quad.
  void AddGlyphOutline(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, float width, Color32 color);
  // Drops a command that drew nothing; call once the list is complete.
  void Finish();

 private:
  UiDrawCommand& Current();

  UiDrawList& list_;
  Vec2 whiteUv_;
};

// Colours multiply channel by channel, as the renderer multiplies vertex colour and texel.
Color32 Multiply(Color32 a, Color32 b);

}  // namespace swish
