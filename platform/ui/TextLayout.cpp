#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Utf8.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/UiPainter.h"

namespace swish {
namespace {

constexpr float kShrinkStep = 0.9f;

std::size_t TrimTrailingSpaces(std::string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && text[end - 1] == ' ') --end;
  return end;
}

float AlignFactor(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}

float AlignFactor(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

bool SameBox(const UiBox& a, const UiBox& b) {
  return a.rect.min == b.rect.min && a.rect.size == b.rect.size && a.scale == b.scale;
}

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// How many lines of `lineHeight` fit in `height`, at least one (a box too low still shows its
// first line); a cast that cannot overflow, whatever the sizes.
std::size_t LinesThatFit(float height, float lineHeight) {
  constexpr float kMany = 1e9f;
  const float rows = lineHeight > 0.0f ? height / lineHeight : 0.0f;
  return rows >= 1.0f ? static_cast<std::size_t>(std::min(rows, kMany)) : 1;
}

// Where the tail of `text` starts that is just wider than `room` pixels (or the whole text when
// it fits), at most kMaxLineCodePoints code points; `width` gets the tail's width.
std::size_t TailThatFills(FontAtlas& font, std::string_view text, float pixelSize, float room,
                          float* width) {
  std::vector<GlyphQuad> scratch;
  std::size_t begin = text.size(), count = 0;
  *width = 0.0f;
  while (begin > 0 && !(*width > room) && count < kMaxLineCodePoints) {
    const std::size_t start = LastCodePointStart(text, begin);
    scratch.clear();
    *width += font.LayoutLine(text.substr(start, begin - start), pixelSize, scratch);
    begin = start;
    ++count;
  }
  return begin;
}

}  // namespace

std::vector<TextLine> WrapText(FontAtlas& font, std::string_view text, float pixelSize,
                               float maxWidth, std::size_t maxLines, bool* complete) {
  std::vector<TextLine> lines;
  std::vector<GlyphQuad> scratch;
  constexpr std::size_t kNone = std::string_view::npos;

  std::size_t lineStart = 0, count = 0;  // code points on the line so far
  float width = 0.0f;
  // Just after the line's last space: where the line may end if the next word does not fit.
  std::size_t breakAt = kNone, countAtBreak = 0;
  float widthAtBreak = 0.0f;
  bool wrapped = false;  // the line began where the previous one was too long
  auto endLine = [&](std::size_t end, std::size_t nextStart) {
    lines.push_back({lineStart, TrimTrailingSpaces(text, lineStart, end)});
    lineStart = nextStart;
    width = 0.0f;
    count = 0;
    breakAt = kNone;
    return lines.size() >= maxLines;
  };

  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t next = pos;
    const char32_t c = NextCodePoint(text, next);
    if (c == '\n') {
      if (endLine(pos, next)) break;
      wrapped = false;
      pos = next;
      continue;
    }
    if (wrapped && count == 0 && c == ' ') {  // spaces at a break vanish with it
      lineStart = pos = next;
      continue;
    }
    scratch.clear();
    const float advance = font.LayoutLine(text.substr(pos, next - pos), pixelSize, scratch);
    if (count > 0 && (width + advance > maxWidth || count >= kMaxLineCodePoints)) {
      wrapped = true;
      if (c == ' ') {  // the space that overflows ends the line and goes with it
        if (endLine(pos, next)) break;
        pos = next;
        continue;
      }
      if (breakAt != kNone) {  // move the word begun after the last space to a new line
        const float carried = width - widthAtBreak;
        const std::size_t carriedCount = count - countAtBreak;
        if (endLine(breakAt, breakAt)) break;
        width = carried;
        count = carriedCount;
        continue;  // measure this code point again against the new line
      }
      if (endLine(pos, pos)) break;  // a word wider than the line breaks where it must
    }
    width += advance;
    ++count;
    if (c == ' ') {
      breakAt = next;
      widthAtBreak = width;
      countAtBreak = count;
    }
    pos = next;
  }
  const bool reachedEnd = pos >= text.size();
  if (reachedEnd && lines.size() < maxLines && (lineStart < text.size() || !lines.empty()))
    lines.push_back({lineStart, TrimTrailingSpaces(text, lineStart, text.size())});
  if (complete) *complete = reachedEnd;
  return lines;
}

bool TextLayout::Changed(std::string_view text, const TextStyle& style, const UiBox& box,
                         bool oneLine, float endRoom) {
  if (laidOut_ && text == text_ && style == style_ && SameBox(box, box_) && oneLine == oneLine_ &&
      endRoom == endRoom_)
    return false;
  laidOut_ = true;
  placedValid_ = false;
  text_ = text;
  style_ = style;
  box_ = box;
  oneLine_ = oneLine;
  endRoom_ = endRoom;
  return true;
}

template <typename LayOut>
void TextLayout::Fit(const TextStyle& style, float scale, LayOut layOutAt) {
  float size = std::max(FiniteOrZero(style.fontSize * scale), 0.0f);
  const float smallest = std::min(std::max(FiniteOrZero(style.minFontSize * scale), 1.0f), size);
  for (;;) {
    pixelSize_ = size;
    complete_ = layOutAt(size);
    if (complete_ || style.overflow == TextOverflow::Clip) return;
    // Ends at the smallest size, and at any size that no longer shrinks.
    const float smaller = std::max(size * kShrinkStep, smallest);
    if (!(smaller < size)) return;
    size = smaller;
  }
}

void TextLayout::Update(FontAtlas& font, std::string_view text, const TextStyle& style,
                        const UiBox& box) {
  if (!Changed(text, style, box, false, 0.0f)) return;
  Fit(style, box.scale.y, [&](float size) {
    bool complete = true;
    lines_ = WrapText(font, text, size, box.rect.size.x,
                      LinesThatFit(box.rect.size.y, font.LineHeight(size)), &complete);
    return complete;
  });
}

void TextLayout::UpdateOneLine(FontAtlas& font, std::string_view text, const TextStyle& style,
                               const UiBox& box, float endRoom) {
  if (!Changed(text, style, box, true, endRoom)) return;
  const float room = box.rect.size.x - endRoom;
  Fit(style, box.scale.y, [&](float size) {
    float width = 0.0f;
    const std::size_t begin = TailThatFills(font, text, size, room, &width);
    lines_ = {{begin, text.size()}};
    return begin == 0 && width <= room;
  });
}

void TextLayout::Place(FontAtlas& font, std::string_view text, const TextStyle& style,
                       const UiRect& rect, float top) const {
  const float size = pixelSize_;
  const float lineHeight = font.LineHeight(size);
  std::vector<GlyphQuad>& quads = placed_;
  quads.clear();
  Vec2 caret(rect.min.x + rect.size.x * AlignFactor(style.horizontalAlign), top);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::size_t first = quads.size();
    const std::string_view line = text.substr(lines_[i].begin, lines_[i].end - lines_[i].begin);
    const float width = font.LayoutLine(line, size, quads);
    const float lineTop = top + lineHeight * static_cast<float>(i);
    // Whole pixels keep small text crisp.
    // A scrolled line ends where the room for the caret begins.
    const float left = oneLine_ && !complete_ ? rect.max().x - endRoom_ - width
                                              : rect.min.x + (rect.size.x - width) *
                                                                 AlignFactor(style.horizontalAlign);
    const Vec2 origin(std::round(left), std::round(lineTop + font.Ascent(size)));
    for (std::size_t q = first; q < quads.size(); ++q) {
      quads[q].min += origin;
      quads[q].max += origin;
    }
    caret = Vec2(origin.x + width, lineTop);
  }
  placedCaret_ = caret;
  placedFont_ = &font;
  placedRevision_ = font.Revision();
  placedValid_ = true;
}

Vec2 TextLayout::Draw(UiPainter& painter, FontAtlas& font, std::string_view text,
                      const TextStyle& style, const UiBox& box, Color32 color) const {
  const float size = pixelSize_;
  const float lineHeight = font.LineHeight(size);
  const UiRect& rect = box.rect;
  // The painter reads a clip of no size as no clip at all.
  if (rect.Empty()) return rect.min;
  // An empty text still has a line, where the caret stands.
  const float height = lineHeight * static_cast<float>(std::max<std::size_t>(lines_.size(), 1));
  // A text cut off below shows its beginning from the top; one line is always aligned.
  const float top = complete_ || oneLine_
                        ? rect.min.y + (rect.size.y - height) * AlignFactor(style.verticalAlign)
                        : rect.min.y;

  // Every glyph of every line, placed, kept from the last frame while nothing changed (most
  // labels never change).
  const bool same = placedValid_ && placedFont_ == &font && placedRevision_ == font.Revision() &&
                    text == text_ && style == style_ && SameBox(box, box_);
  if (!same) Place(font, text, style, rect, top);
  const std::vector<GlyphQuad>& quads = placed_;
  const Vec2 caret = placedCaret_;

  GlyphLook look{.fill = color};
  if (style.outlineColor.a > 0) {
    look.outline = Multiply(style.outlineColor, {255, 255, 255, color.a});
    look.outlineWidth = std::max(FiniteOrZero(style.outlineWidth * box.scale.y), 0.0f);
  }
  if (style.shadowColor.a > 0) {
    look.shadow = Multiply(style.shadowColor, {255, 255, 255, color.a});
    look.shadowOffset = style.shadowOffset * box.scale;
  }
  const float margin =
      look.outlineWidth + std::max(std::abs(look.shadowOffset.x), std::abs(look.shadowOffset.y));
  painter.BeginText({rect.min.x - margin, rect.min.y - margin, rect.size.x + 2 * margin,
                     rect.size.y + 2 * margin});
  for (const GlyphQuad& q : quads) painter.AddGlyph(q, look);
  return caret;
}

}  // namespace swish
