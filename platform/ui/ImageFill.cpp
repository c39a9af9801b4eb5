#include "platform/ui/ImageFill.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace swish {
namespace {

// A half-plane: the points where `side` is not negative.
using HalfPlane = std::function<float(Vec2)>;

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (float(y) - float(x)) * t));
  };
  return {a.position + (b.position - a.position) * t,
          a.uv + (b.uv - a.uv) * t,
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
           mix(a.color.a, b.color.a)}};
}

// One step of Sutherland-Hodgman: the convex polygon cut down to the half-plane.
std::vector<UiVertex> Cut(const std::vector<UiVertex>& polygon, const HalfPlane& side) {
  std::vector<UiVertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& a = polygon[i];
    const UiVertex& b = polygon[(i + 1) % polygon.size()];
    const float sa = side(a.position), sb = side(b.position);
    if (sa >= 0.0f) kept.push_back(a);
    if ((sa >= 0.0f) != (sb >= 0.0f)) kept.push_back(Between(a, b, sa / (sa - sb)));
  }
  return kept;
}

void AppendClipped(const UiVertex* triangle, const std::vector<HalfPlane>& region,
                   std::vector<UiVertex>& out) {
  std::vector<UiVertex> polygon(triangle, triangle + 3);
  for (const HalfPlane& side : region) {
    polygon = Cut(polygon, side);
    if (polygon.size() < 3) return;
  }
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
    out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

// The direction at `turn` (0..1 of a full turn) clockwise on screen from the top.
Vec2 Direction(float turn) {
  const float angle = 2.0f * std::numbers::pi_v<float> * turn;
  return {std::sin(angle), -std::cos(angle)};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The sweep from `from` to `to` (at most half a turn apart) as two half-planes through the
// centre. Directions are taken in the rectangle's own proportions, so a quarter of the fill
// reaches the middle of the right edge of any rectangle.
std::vector<HalfPlane> Sector(const UiRect& rect, float from, float to) {
  const Vec2 centre = rect.center();
  const Vec2 half = glm::max(rect.size * 0.5f, Vec2(1e-6f));
  const Vec2 start = Direction(from), end = Direction(to);
  return {[=](Vec2 p) { return Cross(start, (p - centre) / half); },
          [=](Vec2 p) { return Cross((p - centre) / half, end); }};
}

}  // namespace

std::vector<UiVertex> ClipToFill(const std::vector<UiVertex>& triangles, const UiRect& rect,
                                 FillMethod method, float amount) {
  if (method == FillMethod::None || amount >= 1.0f) return triangles;
  if (!(amount > 0.0f)) return {};

  std::vector<std::vector<HalfPlane>> regions;
  if (method == FillMethod::Horizontal) {
    const float edge = rect.min.x + rect.size.x * amount;
    regions.push_back({[edge](Vec2 p) { return edge - p.x; }});
  } else {
    // A sweep past half a turn is not convex: cut it into two halves that are.
    regions.push_back(Sector(rect, 0.0f, std::min(amount, 0.5f)));
    if (amount > 0.5f) regions.push_back(Sector(rect, 0.5f, amount));
  }
  std::vector<UiVertex> out;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    for (const auto& region : regions) AppendClipped(&triangles[i], region, out);
  return out;
}

std::vector<UiVertex> ClipToEllipse(const std::vector<UiVertex>& triangles, const UiRect& rect) {
  constexpr int kSides = 48;
  const Vec2 centre = rect.center();
  const Vec2 half = rect.size * 0.5f;
  std::vector<HalfPlane> region;
  for (int i = 0; i < kSides; ++i) {
    const Vec2 a = centre + half * Direction(float(i) / kSides);
    const Vec2 b = centre + half * Direction(float(i + 1) / kSides);
    // The corners run clockwise on screen, so the inside lies to the right of each side.
    region.push_back([a, b](Vec2 p) { return Cross(b - a, p - a); });
  }
  std::vector<UiVertex> out;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    AppendClipped(&triangles[i], region, out);
  return out;
}

}  // namespace swish
