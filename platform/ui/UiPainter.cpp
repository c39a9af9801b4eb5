#include "platform/ui/UiPainter.h"

namespace swish {
namespace {

bool SameClip(const UiClipRect& a, const UiClipRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

Color32 Multiply(Color32 a, Color32 b) {
  auto channel = [](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>((unsigned{x} * unsigned{y} + 127u) / 255u);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

UiPainter::UiPainter(UiDrawList& list, Vec2 whiteUv) : list_(list), whiteUv_(whiteUv) {}

UiDrawCommand& UiPainter::Current() {
  if (list_.commands.empty()) {
    UiDrawCommand first;
    first.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    list_.commands.push_back(first);
  }
  return list_.commands.back();
}

void UiPainter::SetClip(const UiClipRect& clip) {
  UiDrawCommand& current = Current();
  if (SameClip(current.clip, clip)) return;
  if (current.indexCount == 0) {
    current.clip = clip;
    return;
  }
  UiDrawCommand next;
  next.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
  next.clip = clip;
  list_.commands.push_back(next);
}

void UiPainter::AddTriangles(std::span<const UiVertex> vertices) {
  const std::size_t count = vertices.size() - vertices.size() % 3;
  UiDrawCommand& command = Current();
  const auto base = static_cast<std::uint32_t>(list_.vertices.size());
  list_.vertices.insert(list_.vertices.end(), vertices.begin(), vertices.begin() + count);
  for (std::uint32_t i = 0; i < count; ++i) list_.indices.push_back(base + i);
  command.indexCount += static_cast<std::uint32_t>(count);
}

void UiPainter::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color) {
  UiDrawCommand& command = Current();
  const auto base = static_cast<std::uint32_t>(list_.vertices.size());
  list_.vertices.push_back({min, uvMin, color});
  list_.vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
  list_.vertices.push_back({max, uvMax, color});
  list_.vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
  command.indexCount += 6;
}

void UiPainter::AddGlyphOutline(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, float width,
                                Color32 color) {
  const Vec2 size = max - min;
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const Vec2 uvPerPixel = (uvMax - uvMin) / size;
  const Vec2 reach = glm::abs(uvPerPixel) * width;
  const Vec4 glyph(glm::min(uvMin, uvMax), glm::max(uvMin, uvMax));
  // Grown by the width on every side, the atlas coordinates running on past the glyph.
  const Vec2 grownMin = min - Vec2(width), grownMax = max + Vec2(width);
  const Vec2 uvGrownMin = uvMin - uvPerPixel * width, uvGrownMax = uvMax + uvPerPixel * width;
  UiDrawCommand& command = Current();
  const auto base = static_cast<std::uint32_t>(list_.vertices.size());
  list_.vertices.push_back({grownMin, uvGrownMin, color, glyph, reach});
  list_.vertices.push_back(
      {{grownMax.x, grownMin.y}, {uvGrownMax.x, uvGrownMin.y}, color, glyph, reach});
  list_.vertices.push_back({grownMax, uvGrownMax, color, glyph, reach});
  list_.vertices.push_back(
      {{grownMin.x, grownMax.y}, {uvGrownMin.x, uvGrownMax.y}, color, glyph, reach});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
  command.indexCount += 6;
}

void UiPainter::AddRect(const UiRect& rect, Color32 color) {
  AddQuad(rect.min, rect.max(), whiteUv_, whiteUv_, color);
}

void UiPainter::Finish() {
  if (!list_.commands.empty() && list_.commands.back().indexCount == 0) list_.commands.pop_back();
}

}  // namespace swish
