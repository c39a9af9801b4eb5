#pragma once
// TextLayout: breaks a text into lines that fit a rectangle and draws them.
//
// A Text label or InputField keeps one and lays its text out again only when the text, the
// style or the rectangle change. The work is bounded by what fits in the rectangle: lines
// past its bottom are never measured, and a line holds at most kMaxLineCodePoints code
// points (zero-width marks included), so a text of any length costs at most a screenful.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FontAtlas.h"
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
  // Lays `text` out in `box` (window pixels), wrapped, unless nothing changed since the last
  // call. Font sizes that are not finite count as 0.
  void Update(FontAtlas& font, std::string_view text, const TextStyle& style, const UiBox& box);
  // The same on one line that never wraps, an input field's: a line wider than the box is
  // scrolled so that its end, and `endRoom` pixels after it (for a caret), stay in view; only
  // the tail of the text that reaches across the box is laid out.
  void UpdateOneLine(FontAtlas& font, std::string_view text, const TextStyle& style,
                     const UiBox& box, float endRoom);

  const std::vector<TextLine>& lines() const { return lines_; }
  float pixelSize() const { return pixelSize_; }
  // The whole text is shown: no line cut off below the box, no one line scrolled.
  bool complete() const { return complete_; }

  // Draws the lines laid out by the last Update, clipped to the box; an empty box draws
  // nothing. Returns where a caret after the last character stands: the top of its line, in
  // window pixels.
  Vec2 Draw(UiPainter& painter, FontAtlas& font, std::string_view text, const TextStyle& style,
            const UiBox& box, Color32 color) const;

 private:
  // Whether the inputs differ from the last layout's; remembers them.
  bool Changed(std::string_view text, const TextStyle& style, const UiBox& box, bool oneLine,
               float endRoom);
  // Lays out at the style's size and, while `layOutAt(size)` says text was left out and the
  // style allows, at smaller sizes down to the minimum.
  template <typename LayOut>
  void Fit(const TextStyle& style, float scale, LayOut layOutAt);
  // Places the glyphs of the laid-out lines in `rect`, the first line's top at `top`.
  void Place(FontAtlas& font, std::string_view text, const TextStyle& style, const UiRect& rect,
             float top) const;

  std::string text_;
  TextStyle style_;
  UiBox box_;
  bool oneLine_ = false;
  float endRoom_ = 0.0f;
  bool laidOut_ = false;
  std::vector<TextLine> lines_;
  float pixelSize_ = 0.0f;
  bool complete_ = true;
  // The glyphs as Draw placed them last, and what they were placed with.
  mutable std::vector<GlyphQuad> placed_;
  mutable Vec2 placedCaret_{0.0f};
  mutable const FontAtlas* placedFont_ = nullptr;
  mutable std::uint64_t placedRevision_ = 0;
  mutable bool placedValid_ = false;
};

}  // namespace swish
