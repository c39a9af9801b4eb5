#pragma once
// TextStyle: how a Text label or an InputField sets its text.
#include "platform/scene/Math.h"

namespace swish {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What a text too long for its rectangle does. A label's lines always wrap at the
// rectangle's width (between words, and inside a word longer than a line); lines that still
// do not fit are not drawn, and a text cut short shows its beginning, from the top. An input
// field's one line never wraps: cut short, it shows its end, where the caret is.
enum class TextOverflow {
  Clip,    // keep the font size
  Shrink,  // first make the font smaller, down to minFontSize
};

struct TextStyle {
  float fontSize = 48.0f;  // reference pixels from the font's ascent to its descent
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  TextOverflow overflow = TextOverflow::Shrink;
  float minFontSize = 20.0f;
  // For legibility over the scene: an outline around each glyph, or a drop shadow, or both;
  // a transparent colour (the default) draws none.
  Color32 outlineColor{0, 0, 0, 0};
  float outlineWidth = 3.0f;  // reference pixels
  Color32 shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{4.0f, 4.0f};  // reference pixels, y down

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace swish
