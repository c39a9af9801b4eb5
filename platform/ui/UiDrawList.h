#pragma once
// UiDrawList: what the UI layer asks the renderer to draw this frame, in draw order.
//
// Triangles in window pixels (origin top left, y down), all sampling one texture: the font
// atlas of the Canvas, whose WhiteUv() texel is opaque white so that untextured shapes use
// the same batch. The renderer multiplies the texel's alpha by the vertex colour.
//
// A glyph's outline is one quad too: its vertices carry the glyph's rectangle in the atlas and
// the outline's reach in atlas units, and the renderer gathers the glyph's coverage from the
// eight directions around each pixel, as if the glyph were drawn eight times shifted.
#include <cstdint>
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color32 color;
  // An outline's: the glyph's atlas rectangle (min, max) and the reach of each of the eight
  // shifts in atlas units; a zero reach is a plain textured shape.
  Vec4 glyph{0.0f};
  Vec2 reach{0.0f};
};

struct UiClipRect {
  float x = 0, y = 0, width = 0, height = 0;  // window pixels; width 0 means no clipping
};

// A run of indices drawn with one clip rectangle.
struct UiDrawCommand {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  UiClipRect clip;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiDrawCommand> commands;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace swish
