#pragma once
// UiDrawList: what the UI layer asks the renderer to draw this frame, in draw order.
//
// Triangles in window pixels (origin top left, y down), all sampling one texture: the font
// atlas of the Canvas, whose WhiteUv() texel is opaque white so that untextured shapes use
// the same batch. The renderer multiplies the texel's alpha by the vertex colour.
//
// A glyph is one quad, grown to hold its outline and drop shadow: its vertices carry the room
// the glyph has in the atlas and the outline's and shadow's colours and sizes, and the renderer
// composes shadow, outline and glyph in each pixel from the atlas's coverage and distance. The
// glyphs of one label are a command of their own (`textOrder`), so that the renderer can keep a
// glyph's outline and shadow under the other glyphs of the label.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color32 color;
  // A glyph's: the atlas rectangle (min, max) outside which its texels count as empty, its
  // outline's and its shadow's colours (transparent: none), how far its shadow lies in atlas
  // units, and its outline's width in window pixels beside the atlas units in a window pixel
  // across. A plain shape keeps these as they are: the whole atlas, no outline, no shadow.
  Vec4 glyph{0.0f, 0.0f, 1.0f, 1.0f};
  Color32 outlineColor{0, 0, 0, 0};
  Color32 shadowColor{0, 0, 0, 0};
  Vec2 shadowShift{0.0f};
  Vec2 outline{0.0f};

  friend bool operator==(const UiVertex&, const UiVertex&) = default;
};

struct UiClipRect {
  float x = 0, y = 0, width = 0, height = 0;  // window pixels; width 0 means no clipping

  friend bool operator==(const UiClipRect&, const UiClipRect&) = default;
};

// A run of indices drawn with one clip rectangle.
struct UiDrawCommand {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  UiClipRect clip;
  // 0 for shapes; the glyphs of the list's n-th label are n, and are drawn over everything
  // before them, each glyph's outline and shadow under every glyph of the label.
  std::uint32_t textOrder = 0;
  // Shapes whose every vertex takes the atlas's white texel: the renderer draws them in their
  // colours alone, and without blending when they are `opaque` too (every vertex's alpha full).
  bool flat = false;
  bool opaque = false;

  friend bool operator==(const UiDrawCommand&, const UiDrawCommand&) = default;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiDrawCommand> commands;
  std::uint32_t labels = 0;  // the textOrder of the last label
  // An opaque rectangle covers the whole window: nothing under it shows, neither the scene nor
  // the indices before `coveredBefore`.
  bool coversWindow = false;
  std::uint32_t coveredBefore = 0;
  // Opaque rectangles across the window's width hide the scene above `hiddenAbove` and below
  // `hiddenBelow` (window pixels): it shows only in the band between.
  float hiddenAbove = 0.0f;
  float hiddenBelow = std::numeric_limits<float>::infinity();

  // The same triangles, commands and covers: the same pixels.
  friend bool operator==(const UiDrawList&, const UiDrawList&) = default;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    labels = 0;
    coversWindow = false;
    coveredBefore = 0;
    hiddenAbove = 0.0f;
    hiddenBelow = std::numeric_limits<float>::infinity();
  }
};

}  // namespace swish
