#pragma once
// UiPainter: appends shapes and glyphs to a UiDrawList, starting a new draw command whenever
// the clip rectangle changes, so the list stays well formed: every index points at a vertex
// of the list, and the commands cover the indices in order, a whole number of triangles each.
#include <span>

#include "platform/ui/FontAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

// How a label's glyphs are drawn: their colour, and an outline around each and a drop shadow
// under it, in window pixels; a transparent colour draws none.
struct GlyphLook {
  Color32 fill;
  Color32 outline{0, 0, 0, 0};
  float outlineWidth = 0.0f;
  Color32 shadow{0, 0, 0, 0};
  Vec2 shadowOffset{0.0f};
};

class UiPainter {
 public:
  // `window`: the window's size in pixels, for noting a shape that covers it (UiDrawList);
  // zero notes none.
  UiPainter(UiDrawList& list, Vec2 whiteUv, Vec2 window = Vec2(0.0f));

  Vec2 whiteUv() const { return whiteUv_; }

  // Window pixels; a zero width draws without clipping.
  void SetClip(const UiClipRect& clip);
  // Triangles given as a plain list, three vertices each; a remainder is ignored.
  void AddTriangles(std::span<const UiVertex> vertices);
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color);
  void AddRect(const UiRect& rect, Color32 color);
  // Starts a label's glyphs, clipped to `clip`: drawn over everything before them, with the
  // outlines and shadows of all the label's glyphs under all its glyphs. Shapes added after
  // them are drawn over them.
  void BeginText(const UiClipRect& clip);
  // One glyph of the label begun last, placed in window pixels, in one quad that holds its
  // outline (no wider than the glyph's room in the atlas) and its shadow.
  void AddGlyph(const GlyphQuad& glyph, const GlyphLook& look);
  // Drops a command that drew nothing; call once the list is complete.
  void Finish();

 private:
  UiDrawCommand& Current();
  // The current command, or a new one with its clip when that one draws glyphs or shapes of
  // another kind (UiDrawCommand::flat, opaque) than `vertices`.
  UiDrawCommand& Shapes(std::span<const UiVertex> vertices);
  // Notes the triangles just added when they are an opaque rectangle over the whole window, or
  // across its width from its top or bottom edge (UiDrawList).
  void NoteCover(std::span<const UiVertex> vertices, std::uint32_t firstIndex);

  UiDrawList& list_;
  Vec2 whiteUv_;
  Vec2 window_;
};

// Colours multiply channel by channel, as the renderer multiplies vertex colour and texel.
Color32 Multiply(Color32 a, Color32 b);

}  // namespace swish
