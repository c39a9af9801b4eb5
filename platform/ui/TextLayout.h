#pragma once
// TextLayout: breaks a text into lines that fit a rectangle and draws them.
//
// A Text label or InputField keeps one and lays its text out again only when the text, the
// style or the rectangle change. The work is bounded by what fits in the rectangle: lines
// past its bottom are never measured, and a line holds at most kMaxLineCodePoints code
// points (zero-width marks included), so a text of any length costs at most a screenful.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/TextStyle.h"

namespace swish {

class FontAtlas;
class UiPainter;

// Bytes [begin, end) of the text, trailing spaces left out.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

inline constexpr std::size_t kMaxLineCodePoints = 1024;

// Greedy wrapping at `maxWidth` pixels: breaks after the last space that keeps the line
// within the width, or inside a word that alone is wider; "\n" starts a new line. Stops after
// `maxLines` lines; `complete` tells whether the whole text fitted.
std::vector<TextLine> WrapText(FontAtlas& font, std::string_view text, float pixelSize,
                               float maxWidth, std::size_t maxLines, bool* complete = nullptr);

class TextLayout {
 public:
  // Lays `text` out in `box` (window pixels) unless nothing changed since the last call.
  void Update(FontAtlas& font, std::string_view text, const TextStyle& style, const UiBox& box);

  const std::vector<TextLine>& lines() const { return lines_; }
  float pixelSize() const { return pixelSize_; }
  bool complete() const { return complete_; }

  // Draws the lines laid out by the last Update, clipped to the box. Returns where a caret
  // after the last character stands: the top of its line, in window pixels.
  Vec2 Draw(UiPainter& painter, FontAtlas& font, std::string_view text, const TextStyle& style,
            const UiBox& box, Color32 color) const;

 private:
  std::string text_;
  TextStyle style_;
  UiBox box_;
  bool laidOut_ = false;
  std::vector<TextLine> lines_;
  float pixelSize_ = 0.0f;
  bool complete_ = true;
};

}  // namespace swish
