/*
 * Turns rectangles, triangles and glyphs into vertices, indices and commands at the end of one
 * shared UiDrawList. Each adding method first settles which command its triangles belong to, then
 * appends vertices and indices and raises that command's indexCount. A new command takes the
 * current end of the indices as its start, so it must be chosen before they grow. A change of
 * clip, kind of shape or label starts a new command, unless the current one is still empty and can
 * be changed in place.
 */
#include "platform/ui/UiPainter.h"

#include <cmath>

namespace swish {
// Adding 127 before dividing rounds to the nearest value, so 255 leaves the other channel as it
// is: 128 times 128 is 16384, which becomes 16511 / 255 = 64.
Color32 Multiply(Color32 a, Color32 b) {
  auto channel = [](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>((unsigned{x} * unsigned{y} + 127u) / 255u);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

UiPainter::UiPainter(UiDrawList& list, Vec2 whiteUv, Vec2 window)
    : list_(list), whiteUv_(whiteUv), window_(window) {}

// Each early return leaves the cover fields as they were, which costs some drawing but no pixels;
// a cover noted wrongly would lose visible ones.
void UiPainter::NoteCover(std::span<const UiVertex> vertices, std::uint32_t firstIndex) {
  // Two triangles with the corners of one rectangle, opaque white, unclipped or clipped to no
  // less than the window: a plain panel as the sprite builder and AddQuad make it.
  if (vertices.size() != 6 && vertices.size() != 4) return;
  const UiClipRect& clip = Current().clip;
  if (window_.x <= 0.0f || window_.y <= 0.0f) return;
  if (clip.width > 0.0f && (clip.x > 0.0f || clip.y > 0.0f || clip.x + clip.width < window_.x ||
                            clip.y + clip.height < window_.y))
    return;
  Vec2 low = vertices[0].position, high = low;
  for (const UiVertex& v : vertices) {
    if (v.color.a != 255 || v.uv != whiteUv_ || v.outlineColor.a != 0 || v.shadowColor.a != 0)
      return;
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  if (low.x > 0.0f || high.x < window_.x) return;
  for (const UiVertex& v : vertices)
    if ((v.position.x != low.x && v.position.x != high.x) ||
        (v.position.y != low.y && v.position.y != high.y))
      return;
  // Every vertex is a corner. AddQuad's four go round the rectangle; two triangles cover it
  // when each has three corners and the corners they leave out are opposite.
  if (vertices.size() == 6) {
    // Corners (0,0) (10,0) (10,10) leave out (0,10), and (0,0) (10,10) (0,10) leave out (10,0):
    // they differ in both x and y, so the triangles meet along a diagonal. Missing corners that
    // are equal or share a side would mean an overlap and a gap.
    Vec2 left[2];
    for (std::size_t t = 0; t < 2; ++t) {
      const Vec2 p = vertices[3 * t].position, q = vertices[3 * t + 1].position,
                 r = vertices[3 * t + 2].position;
      if (p == q || q == r || p == r) return;
      // The corner missing from p, q, r: each coordinate is the one that appears once.
      const auto lone = [](float a, float b, float c) { return a == b ? c : a == c ? b : a; };
      left[t] = Vec2(lone(p.x, q.x, r.x), lone(p.y, q.y, r.y));
    }
    if (left[0].x == left[1].x || left[0].y == left[1].y) return;
  }
  // From an edge, or from what opaque rectangles already hide there.
  if (low.y <= list_.hiddenAbove) list_.hiddenAbove = std::max(list_.hiddenAbove, high.y);
  // In a window 600 high, a bar from 500 to 600 sets hiddenBelow to 500, and a later one from 400
  // to 500 moves it to 400. The window's height serves until the first bar, as hiddenBelow starts
  // infinite.
  if (high.y >= std::min(list_.hiddenBelow, window_.y))
    list_.hiddenBelow = std::min(list_.hiddenBelow, low.y);
  if (low.y <= 0.0f && high.y >= window_.y) {
    list_.coversWindow = true;
    list_.coveredBefore = firstIndex;
  }
}

// The reference holds until the next command is pushed, which may move the vector's storage.
UiDrawCommand& UiPainter::Current() {
  if (list_.commands.empty()) {
    UiDrawCommand first;
    first.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    list_.commands.push_back(first);
  }
  return list_.commands.back();
}

UiDrawCommand& UiPainter::Shapes(std::span<const UiVertex> vertices) {
  bool flat = true, opaque = true;
  for (const UiVertex& v : vertices) {
    flat = flat && v.uv == whiteUv_ && v.outlineColor.a == 0 && v.shadowColor.a == 0;
    opaque = opaque && v.color.a == 255;
  }
  // A texel or an outline can bring in its own alpha, so full vertex alpha is not enough unless
  // the shape is flat.
  opaque = opaque && flat;
  UiDrawCommand& current = Current();
  if (current.indexCount == 0) {
    current.textOrder = 0;
  } else if (current.textOrder > 0 || current.flat != flat || current.opaque != opaque) {
    UiDrawCommand next;
    next.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    next.clip = current.clip;
    list_.commands.push_back(next);
  }
  UiDrawCommand& command = list_.commands.back();
  command.flat = flat;
  command.opaque = opaque;
  return command;
}

void UiPainter::SetClip(const UiClipRect& clip) {
  UiDrawCommand& current = Current();
  // After a label even the same clip needs a new command, so that shapes do not join its glyphs.
  if (current.clip == clip && current.textOrder == 0) return;
  if (current.indexCount == 0) {
    current.clip = clip;
    current.textOrder = 0;
    return;
  }
  UiDrawCommand next;
  next.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
  next.clip = clip;
  list_.commands.push_back(next);
}

void UiPainter::BeginText(const UiClipRect& clip) {
  UiDrawCommand& current = Current();
  if (current.indexCount > 0) {
    UiDrawCommand next;
    next.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    list_.commands.push_back(next);
  }
  UiDrawCommand& text = list_.commands.back();
  text.clip = clip;
  text.flat = text.opaque = false;
  // Labels count from 1, as 0 marks shapes; a number is used up even if no glyph follows.
  text.textOrder = ++list_.labels;
}

void UiPainter::AddTriangles(std::span<const UiVertex> vertices) {
  // Seven vertices count as 6, which keeps the commands in whole triangles. `vertices` must not
  // point into the list itself, whose storage the insert may move.
  const std::size_t count = vertices.size() - vertices.size() % 3;
  UiDrawCommand& command = Shapes(vertices.first(count));
  const auto base = static_cast<std::uint32_t>(list_.vertices.size());
  const auto firstIndex = static_cast<std::uint32_t>(list_.indices.size());
  list_.vertices.insert(list_.vertices.end(), vertices.begin(), vertices.begin() + count);
  for (std::uint32_t i = 0; i < count; ++i) list_.indices.push_back(base + i);
  command.indexCount += static_cast<std::uint32_t>(count);
  NoteCover(vertices.first(count), firstIndex);
}

void UiPainter::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color) {
  const UiVertex corners[] = {{min, uvMin, color},
                              {{max.x, min.y}, {uvMax.x, uvMin.y}, color},
                              {max, uvMax, color},
                              {{min.x, max.y}, {uvMin.x, uvMax.y}, color}};
  UiDrawCommand& command = Shapes(corners);
  const auto base = static_cast<std::uint32_t>(list_.vertices.size());
  list_.vertices.insert(list_.vertices.end(), std::begin(corners), std::end(corners));
  const auto firstIndex = static_cast<std::uint32_t>(list_.indices.size());
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
  command.indexCount += 6;
  NoteCover(std::span(list_.vertices).last(4), firstIndex);
}

void UiPainter::AddGlyph(const GlyphQuad& glyph, const GlyphLook& look) {
  const Vec2 size = glyph.max - glyph.min;
  // Written so that NaN is refused too; the division below needs both sizes above zero.
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) return;
  const Vec2 uvPerPixel = (glyph.uvMax - glyph.uvMin) / size;
  // The outline's ramp, half a pixel, stays inside the glyph's room.
  float outline = look.outline.a > 0 ? std::min(look.outlineWidth, glyph.pad - 0.5f) : 0.0f;
  // With a pad of 3, a width of 4 has become 2.5. A pad under 0.5 gives a negative width and a NaN
  // width stays NaN; both end here as no outline.
  if (!(outline > 0.0f)) outline = 0.0f;
  Vec2 shadow = look.shadow.a > 0 ? look.shadowOffset : Vec2(0.0f);
  if (!std::isfinite(shadow.x) || !std::isfinite(shadow.y)) shadow = Vec2(0.0f);

  UiVertex vertex;
  vertex.color = look.fill;
  vertex.glyph = Vec4(glyph.uvMin - uvPerPixel * glyph.pad, glyph.uvMax + uvPerPixel * glyph.pad);
  if (outline > 0.0f) vertex.outlineColor = look.outline;
  if (shadow != Vec2(0.0f)) vertex.shadowColor = look.shadow;
  vertex.shadowShift = shadow * uvPerPixel;
  vertex.outline = Vec2(outline, uvPerPixel.x);
  // Grown on each side by the outline, or the shadow where it reaches farther.
  const Vec2 low = glm::min(Vec2(-outline), shadow), high = glm::max(Vec2(outline), shadow);
  // An outline of 2 with a shadow at (3, 1) gives low (-2, -2) and high (3, 2). Moving the texture
  // coordinates by the same pixels keeps the glyph itself at its place and scale.
  const Vec2 min = glyph.min + low, max = glyph.max + high;
  const Vec2 uvMin = glyph.uvMin + low * uvPerPixel, uvMax = glyph.uvMax + high * uvPerPixel;

  if (Current().textOrder == 0) BeginText(Current().clip);
  UiDrawCommand& command = Current();
  const auto base = static_cast<std::uint32_t>(list_.vertices.size());
  for (const auto& [position, uv] : {std::pair{min, uvMin},
                                     {Vec2(max.x, min.y), Vec2(uvMax.x, uvMin.y)},
                                     {max, uvMax},
                                     {Vec2(min.x, max.y), Vec2(uvMin.x, uvMax.y)}}) {
    vertex.position = position;
    vertex.uv = uv;
    list_.vertices.push_back(vertex);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
  command.indexCount += 6;
}

void UiPainter::AddRect(const UiRect& rect, Color32 color) {
  AddQuad(rect.min, rect.max(), whiteUv_, whiteUv_, color);
}

void UiPainter::Finish() {
  // Commands are pushed only when the current one has indices, so no other than the last can be
  // empty.
  if (!list_.commands.empty() && list_.commands.back().indexCount == 0) list_.commands.pop_back();
}

}  // namespace swish
