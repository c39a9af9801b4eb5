#pragma once
// RectTransform: where a widget sits inside its parent's rectangle.
//
// All in the reference canvas's terms: fractions of the parent for anchors and pivot, reference
// pixels (1080x1920 canvas, origin top left, y down) for positions and sizes. The anchors pin
// the widget's corners to points of the parent: equal anchors give a fixed size around one
// point, anchors apart stretch the widget with the parent. Then, as in most UI toolkits:
//   anchor box   parent.min + anchorMin * parent.size  to  parent.min + anchorMax * parent.size
//   size         anchor box size + sizeDelta
//   pivot point  anchor box point at `pivot`, moved by anchoredPosition
//   rectangle    placed so that its own `pivot` point lies on the pivot point
// The object's Transform adds to this, so animation clips can move and pulse widgets: its
// local position (x, y in reference pixels) adds to anchoredPosition, and its local scale
// (x, y) scales the rectangle about the pivot, children and text included.
#include "platform/scene/Math.h"

namespace swish {

// An axis-aligned rectangle, y down.
struct UiRect {
  Vec2 min{0.0f, 0.0f};
  Vec2 size{0.0f, 0.0f};

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // No area to show anything in (a size of NaN included).
  bool Empty() const { return !(size.x > 0.0f && size.y > 0.0f); }
  // Edges: the left and top belong to the rectangle, the right and bottom to the next one.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x &&
           point.y < min.y + size.y;
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

// A laid-out rectangle in window pixels, with the window pixels per reference pixel it was laid
// out at (the canvas scale times the objects' local scales), for sizes given in reference pixels.
struct UiBox {
  UiRect rect;
  Vec2 scale{1.0f, 1.0f};
  friend bool operator==(const UiBox&, const UiBox&) = default;
};

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  // Fills the parent, less the margins on each side.
  static RectTransform Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // A fixed size pinned at `anchor` of the parent (pivot there too): At({0, 0}, {40, 40}, ...)
  // places the top left corner 40 px in from the parent's top left corner.
  static RectTransform At(Vec2 anchor, Vec2 position, Vec2 size);

  // This rectangle inside `parent`, with the object's local offset and scale.
  UiBox Resolve(const UiBox& parent, Vec2 localOffset = {0.0f, 0.0f},
                Vec2 localScale = {1.0f, 1.0f}) const;
};

}  // namespace swish
