#pragma once
// Sprite: a picture an Image draws, described rather than loaded, so the game ships no art
// files: a shape with its colours, and further sprites layered over it for pictures made of
// several shapes. SpriteMesh turns it into triangles.
#include <vector>

#include "platform/scene/Math.h"

namespace swish {

struct Sprite {
  enum class Shape {
    Rect,         // the whole rectangle
    RoundedRect,  // with corners of `cornerRadius`
    Circle,       // the ellipse inscribed in the rectangle
    Ring,         // a circle's outline, `thickness` of the radius wide
    Star,         // `points` points, the first at the top
    Coin,         // a disc with an inner face in `accent`
    Crown,        // three spikes on a band, jewels in `accent`
    Play,         // a triangle pointing right
    Check,        // a tick, strokes `thickness` of the smaller side wide
    Cross,        // an X, likewise
    ArrowLeft,    // a back arrow, likewise
    Polygon,      // a regular polygon of `points` corners, the first at the top
  };

  Shape shape = Shape::Rect;
  // Colours of the shape from its top to its bottom (equal: no gradient), multiplied by the
  // Image's colour.
  Color32 top;
  Color32 bottom;
  Color32 accent{255, 214, 80, 255};
  float cornerRadius = 24.0f;  // reference pixels
  float thickness = 0.2f;      // fraction, see the shapes
  int points = 5;

  // Drawn over this shape in order, each in its own part of this sprite's rectangle (see
  // layerMin and layerSize; a layer may reach outside it). With `clipLayers` the layers show only
  // inside the ellipse inscribed in the rectangle: markings on a ball.
  std::vector<Sprite> layers;
  bool clipLayers = false;
  // Where this sprite lies when it is a layer: fractions of the rectangle it is layered on.
  Vec2 layerMin{0.0f, 0.0f};
  Vec2 layerSize{1.0f, 1.0f};

  friend bool operator==(const Sprite&, const Sprite&) = default;

  static Sprite Of(Shape shape) {
    Sprite sprite;
    sprite.shape = shape;
    return sprite;
  }
  static Sprite Gradient(Color32 top, Color32 bottom, Shape shape = Shape::Rect) {
    Sprite sprite = Of(shape);
    sprite.top = top;
    sprite.bottom = bottom;
    return sprite;
  }
};

}  // namespace swish
