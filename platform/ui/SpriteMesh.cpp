/*
 * Turns a sprite's description into a plain triangle list inside a laid-out box. BuildSpriteMesh
 * picks the shape, MeshBuilder gathers its triangles and Take hands them over. Layers are then
 * built by the same function in their own rectangles and appended, so the order of the list is the
 * order of drawing. All vertices share one uv; their colour is the sprite's gradient or a flat
 * accent.
 */
#include "platform/ui/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/ImageFill.h"

namespace swish {
namespace {

constexpr int kCircleSegments = 48;
constexpr int kCornerSegments = 8;

Color32 Lerp(Color32 a, Color32 b, float t) {
  // Rounds to the nearest step: from 0 to 255 at 0.5 gives 127.5, stored as 128.
  auto channel = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (float(y) - float(x)) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Collects triangles for one sprite in one rectangle; positions of the shapes are given in
// fractions of the rectangle (0..1, y down) or in pixels.
class MeshBuilder {
 public:
  MeshBuilder(const Sprite& sprite, const UiRect& rect, Vec2 whiteUv)
      : sprite_(sprite), rect_(rect), whiteUv_(whiteUv) {}

  Vec2 At(float u, float v) const { return rect_.min + Vec2(u, v) * rect_.size; }
  float SmallerSide() const { return std::min(rect_.size.x, rect_.size.y); }

  // The sprite's own colour at a point: its vertical gradient.
  Color32 Main(Vec2 p) const {
    // Stroke corners can lie outside the rectangle; without the clamp their colour channels could
    // leave 0 to 255.
    const float t =
        rect_.size.y > 0.0f ? std::clamp((p.y - rect_.min.y) / rect_.size.y, 0.f, 1.f) : 0.0f;
    return Lerp(sprite_.top, sprite_.bottom, t);
  }

  void Triangle(Vec2 a, Vec2 b, Vec2 c, const Color32* flat = nullptr) {
    for (Vec2 p : {a, b, c}) out_.push_back({p, whiteUv_, flat ? *flat : Main(p)});
  }
  void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A convex (or star-shaped around `centre`) outline, filled from its centre.
  void Fan(Vec2 centre, const std::vector<Vec2>& outline, const Color32* flat = nullptr) {
    // The modulo joins the last point back to the first, so n points give n triangles.
    for (std::size_t i = 0; i < outline.size(); ++i)
      Triangle(centre, outline[i], outline[(i + 1) % outline.size()], flat);
  }
  // Points of the ellipse around `centre`, clockwise on screen from the top.
  static std::vector<Vec2> Ellipse(Vec2 centre, Vec2 radii, int segments = kCircleSegments) {
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
      // With y down, angle 0 gives (0, -1), the top, and a quarter turn gives (1, 0), the right.
      const float angle = 2.0f * std::numbers::pi_v<float> * float(i) / float(segments);
      points.push_back(centre + radii * Vec2(std::sin(angle), -std::cos(angle)));
    }
    return points;
  }
  // A stroke from a to b, `width` pixels wide.
  void Stroke(Vec2 a, Vec2 b, float width) {
    const Vec2 along = b - a;
    const float length = glm::length(along);
    // A stroke without length has no direction, and the division below would be by zero.
    if (length <= 0.0f) return;
    // Half the width, at right angles to the stroke: from (0, 0) to (10, 0) at width 4, side is
    // (0, 2).
    const Vec2 side = Vec2(-along.y, along.x) / length * (width * 0.5f);
    Quad(a + side, b + side, b - side, a - side);
  }

  // Moves the list out, so call it once, after the last shape is added.
  std::vector<UiVertex> Take() { return std::move(out_); }

  void RoundedRect(float radius) {
    // Past half the smaller side the corner centres would cross: in a 100 x 40 rectangle a radius
    // of 30 becomes 20.
    radius = std::clamp(radius, 0.0f, SmallerSide() * 0.5f);
    if (radius <= 0.0f) {
      Quad(At(0, 0), At(1, 0), At(1, 1), At(0, 1));
      return;
    }
    const Vec2 lo = rect_.min + radius, hi = rect_.max() - radius;
    const Vec2 corners[] = {{hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}, {lo.x, lo.y}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner)  // top right, bottom right, bottom left, top left
      for (int i = 0; i <= kCornerSegments; ++i) {
        // Each corner sweeps its own quarter turn, both ends included, and the straight edges come
        // from joining one corner's last point to the next one's first. Corner 1 at step 4 is 135
        // degrees, pointing down and right.
        const float angle =
            std::numbers::pi_v<float> * 0.5f * (float(corner) + float(i) / float(kCornerSegments));
        outline.push_back(corners[corner] + radius * Vec2(std::sin(angle), -std::cos(angle)));
      }
    Fan(rect_.center(), outline);
  }

  void Ring() {
    const Vec2 radii = rect_.size * 0.5f;
    // A thickness of 0.2 leaves a hole of 0.8 of the radius; 1 closes the hole into a full disc.
    const float inner = 1.0f - std::clamp(sprite_.thickness, 0.0f, 1.0f);
    const auto outer = Ellipse(rect_.center(), radii);
    const auto hole = Ellipse(rect_.center(), radii * inner);
    // Both outlines have the same number of points at the same angles, so equal indices face each
    // other.
    for (std::size_t i = 0; i < outer.size(); ++i) {
      const std::size_t j = (i + 1) % outer.size();
      Quad(outer[i], outer[j], hole[j], hole[i]);
    }
  }

  void Polygon() {
    // Fewer than three corners would enclose no area.
    const int corners = std::clamp(sprite_.points, 3, 32);
    Fan(rect_.center(), Ellipse(rect_.center(), rect_.size * 0.5f, corners));
  }

  void Star() {
    const int points = std::clamp(sprite_.points, 3, 32);
    std::vector<Vec2> outline;
    // Even steps are tips, odd ones the notches between. Five points make ten steps of 36 degrees,
    // and a reach of 0.5 of the full size touches the inscribed ellipse.
    for (int i = 0; i < 2 * points; ++i) {
      const float angle = std::numbers::pi_v<float> * float(i) / float(points);
      const float reach = i % 2 == 0 ? 0.5f : 0.22f;
      outline.push_back(rect_.center() +
                        rect_.size * reach * Vec2(std::sin(angle), -std::cos(angle)));
    }
    Fan(rect_.center(), outline);
  }

  void Crown() {
    Quad(At(0.1f, 0.6f), At(0.9f, 0.6f), At(0.9f, 0.88f), At(0.1f, 0.88f));
    Triangle(At(0.1f, 0.6f), At(0.06f, 0.18f), At(0.4f, 0.6f));
    Triangle(At(0.3f, 0.6f), At(0.5f, 0.08f), At(0.7f, 0.6f));
    Triangle(At(0.6f, 0.6f), At(0.94f, 0.18f), At(0.9f, 0.6f));
    // Sized from the smaller side, so the jewels stay round in a rectangle of any proportions.
    const Vec2 jewel = Vec2(SmallerSide() * 0.06f);
    for (Vec2 tip : {At(0.06f, 0.18f), At(0.5f, 0.08f), At(0.94f, 0.18f), At(0.5f, 0.74f)})
      Fan(tip, Ellipse(tip, jewel, 12), &sprite_.accent);
  }

 private:
  // Held by reference, so the sprite must outlive the builder.
  const Sprite& sprite_;
  UiRect rect_;
  Vec2 whiteUv_;
  std::vector<UiVertex> out_;
};

}  // namespace

std::vector<UiVertex> BuildSpriteMesh(const Sprite& sprite, const UiBox& box, Vec2 whiteUv) {
  MeshBuilder mesh(sprite, box.rect, whiteUv);
  const UiRect& r = box.rect;
  // An empty box ends here, before the layers, so they are not drawn either.
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return {};
  // From fraction to pixels: 0.2 in a 100 x 50 box gives 10.
  const float stroke = std::clamp(sprite.thickness, 0.0f, 1.0f) * mesh.SmallerSide();
  using Shape = Sprite::Shape;
  switch (sprite.shape) {
    case Shape::Rect:
      mesh.RoundedRect(0.0f);
      break;
    case Shape::RoundedRect:
      mesh.RoundedRect(sprite.cornerRadius * box.scale.y);
      break;
    case Shape::Circle:
      mesh.Fan(r.center(), MeshBuilder::Ellipse(r.center(), r.size * 0.5f));
      break;
    case Shape::Ring:
      mesh.Ring();
      break;
    case Shape::Star:
      mesh.Star();
      break;
    case Shape::Coin:
      mesh.Fan(r.center(), MeshBuilder::Ellipse(r.center(), r.size * 0.5f));
      // Added after the disc so that it lies over it, leaving a rim from 0.38 to 0.5 of the size.
      mesh.Fan(r.center(), MeshBuilder::Ellipse(r.center(), r.size * 0.38f), &sprite.accent);
      break;
    case Shape::Crown:
      mesh.Crown();
      break;
    case Shape::Play:
      mesh.Triangle(mesh.At(0.22f, 0.12f), mesh.At(0.88f, 0.5f), mesh.At(0.22f, 0.88f));
      break;
    case Shape::Check:
      mesh.Stroke(mesh.At(0.12f, 0.52f), mesh.At(0.4f, 0.8f), stroke);
      // Starts a little left of the first stroke's end, so that the two overlap at the corner.
      mesh.Stroke(mesh.At(0.36f, 0.8f), mesh.At(0.9f, 0.22f), stroke);
      break;
    case Shape::Cross:
      mesh.Stroke(mesh.At(0.18f, 0.18f), mesh.At(0.82f, 0.82f), stroke);
      mesh.Stroke(mesh.At(0.82f, 0.18f), mesh.At(0.18f, 0.82f), stroke);
      break;
    case Shape::ArrowLeft:
      mesh.Triangle(mesh.At(0.08f, 0.5f), mesh.At(0.5f, 0.12f), mesh.At(0.5f, 0.88f));
      // The shaft starts at 0.45, inside the head that ends at 0.5, so no gap shows between them.
      mesh.Stroke(mesh.At(0.45f, 0.5f), mesh.At(0.92f, 0.5f), stroke);
      break;
    case Shape::Polygon:
      mesh.Polygon();
      break;
  }
  std::vector<UiVertex> triangles = mesh.Take();
  for (const Sprite& layer : sprite.layers) {
    // The scale passes on unchanged, so a layer's corner radius keeps its size in reference pixels
    // however small its rectangle is.
    const UiBox part{{r.min + layer.layerMin * r.size, layer.layerSize * r.size}, box.scale};
    std::vector<UiVertex> drawn = BuildSpriteMesh(layer, part, whiteUv);
    // Cut to this sprite's ellipse, not the layer's. The layer's own layers are already in
    // `drawn`, so they are cut as well.
    if (sprite.clipLayers) drawn = ClipToEllipse(drawn, r);
    triangles.insert(triangles.end(), drawn.begin(), drawn.end());
  }
  return triangles;
}

}  // namespace swish
