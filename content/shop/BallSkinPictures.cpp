/*
 * Builds ball pictures as trees of layered shapes, placed in fractions of the parent picture. A
 * skin's function prepares its markings, mostly with Flat and Part, and hands them to Ball, which
 * adds the shading, shine and rim. BallSkinPicture picks that function by id from a table, while
 * BasketballPicture takes free colours and shares Ball and Seams with two of the skins. No sprite
 * is kept between calls.
 */
#include "content/shop/BallSkinPictures.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace swish {

namespace {

using Shape = Sprite::Shape;

Sprite Flat(Color32 color, Shape shape = Shape::Rect) {
  return Sprite::Gradient(color, color, shape);
}

// `sprite` as a layer over the part (x, y, width, height) of the picture, in fractions of it.
Sprite Part(Sprite sprite, float x, float y, float width, float height) {
  // The sprite comes in by value, so one shape can be placed several times, as Stars does. An area
  // may go below 0 or past 1; in a Ball, the part outside the circle is cut off.
  sprite.layerMin = {x, y};
  sprite.layerSize = {width, height};
  return sprite;
}

// A ball lit from the top left: its markings clipped to its outline, a shine and a dark rim so
// that it stands out on any background.
Sprite Ball(Color32 top, Color32 bottom, std::vector<Sprite> markings) {
  Sprite ball = Sprite::Gradient(top, bottom, Shape::Circle);
  ball.clipLayers = true;
  ball.layers = std::move(markings);
  // Later layers lie over earlier ones, so the shine and then the rim must follow the markings.
  ball.layers.push_back(Part(Flat({255, 255, 255, 70}, Shape::Circle), 0.18f, 0.12f, 0.3f, 0.22f));
  Sprite rim = Flat({0, 0, 0, 60}, Shape::Ring);
  rim.thickness = 0.06f;
  ball.layers.push_back(rim);
  return ball;
}

// The eight seams of a basketball: the two great circles seen edge on, and the two curves.
std::vector<Sprite> Seams(Color32 color, float width) {
  Sprite curve = Flat(color, Shape::Ring);
  // The curve's area is 1.5 wide, a radius of 0.75, and dividing by that makes it as thick as the
  // straight seams: a width of 0.06 becomes 0.08 of the radius.
  curve.thickness = width / 0.75f;
  // The rings are centred at x -0.35 and 1.35, so just their inner arcs, reaching to 0.4 and 0.6,
  // cross the ball. Ball's clipping hides the rest.
  return {Part(Flat(color), 0.5f - width / 2, 0.0f, width, 1.0f),
          Part(Flat(color), 0.0f, 0.5f - width / 2, 1.0f, width),
          Part(curve, -1.1f, -0.25f, 1.5f, 1.5f), Part(curve, 0.6f, -0.25f, 1.5f, 1.5f)};
}

// Horizontal bands of `colors`, top to bottom, `height` each, starting at `top`.
std::vector<Sprite> Bands(const std::vector<Color32>& colors, float top, float height) {
  std::vector<Sprite> bands;
  for (Color32 color : colors) {
    bands.push_back(Part(Flat(color), 0.0f, top, 1.0f, height));
    top += height;
  }
  return bands;
}

Sprite Classic() {
  return Ball({250, 146, 54, 255}, {205, 86, 24, 255}, Seams({45, 26, 18, 255}, 0.05f));
}

Sprite Leather() {
  return Ball({182, 114, 64, 255}, {104, 60, 32, 255}, Seams({240, 214, 170, 255}, 0.035f));
}

// A clear colour keeps its band's place and lets the ball show through. Five bands of 0.132 from
// 0.17 end at 0.83, leaving equal margins above and below.
Sprite Stripes() {
  return Ball({255, 255, 255, 255}, {215, 220, 230, 255},
              Bands({{40, 110, 240, 255},
                     {255, 255, 255, 0},
                     {235, 50, 60, 255},
                     {255, 255, 255, 0},
                     {40, 110, 240, 255}},
                    0.17f, 0.132f));
}

Sprite Stars() {
  const Sprite star = Flat({255, 222, 70, 255}, Shape::Star);
  return Ball({52, 64, 160, 255}, {18, 22, 70, 255},
              {Part(star, 0.16f, 0.18f, 0.34f, 0.34f), Part(star, 0.52f, 0.44f, 0.36f, 0.36f),
               Part(star, 0.16f, 0.6f, 0.24f, 0.24f), Part(star, 0.6f, 0.12f, 0.22f, 0.22f)});
}

Sprite Lava() {
  // Dark crust drifting on glowing rock: the light shows in the cracks between the lumps.
  const Sprite lump = Flat({70, 22, 14, 255}, Shape::Circle);
  return Ball({255, 214, 70, 255}, {240, 70, 20, 255},
              {Part(lump, -0.1f, -0.08f, 0.56f, 0.5f), Part(lump, 0.5f, -0.04f, 0.5f, 0.42f),
               Part(lump, 0.08f, 0.46f, 0.4f, 0.36f), Part(lump, 0.52f, 0.4f, 0.56f, 0.5f),
               Part(lump, -0.04f, 0.84f, 0.6f, 0.4f), Part(lump, 0.44f, 0.3f, 0.14f, 0.14f),
               Part(lump, 0.46f, 0.92f, 0.4f, 0.3f)});
}

Sprite Ice() {
  Sprite crystal = Flat({255, 255, 255, 200}, Shape::Star);
  crystal.points = 6;
  Sprite crack = Flat({255, 255, 255, 150}, Shape::Cross);
  crack.thickness = 0.06f;
  return Ball({236, 250, 255, 255}, {104, 186, 240, 255},
              {Part(crystal, 0.22f, 0.22f, 0.56f, 0.56f), Part(crack, 0.0f, 0.0f, 1.0f, 1.0f)});
}

Sprite Watermelon() {
  const Color32 dark{24, 96, 40, 255};
  std::vector<Sprite> stripes;
  for (float x : {0.06f, 0.27f, 0.48f, 0.69f, 0.9f})
    stripes.push_back(Part(Flat(dark), x, 0.0f, 0.09f, 1.0f));
  return Ball({120, 214, 90, 255}, {54, 150, 56, 255}, std::move(stripes));
}

Sprite Soccer() {
  Sprite patch = Flat({28, 28, 32, 255}, Shape::Polygon);
  std::vector<Sprite> patches = {Part(patch, 0.35f, 0.34f, 0.3f, 0.3f)};
  for (int i = 0; i < 5; ++i) {
    // Angles run clockwise from the top, starting at 36 degrees: the first patch is centred near
    // (0.78, 0.11), the third at (0.5, 0.98). The cosine is subtracted because y grows downwards.
    // At a radius of 0.48 the outer patches hang over the edge and are trimmed by the clip.
    const float angle =
        2.0f * std::numbers::pi_v<float> * float(i) / 5.0f + std::numbers::pi_v<float> / 5.0f;
    const float x = 0.5f + 0.48f * std::sin(angle), y = 0.5f - 0.48f * std::cos(angle);
    patches.push_back(Part(patch, x - 0.15f, y - 0.15f, 0.3f, 0.3f));
  }
  return Ball({255, 255, 255, 255}, {200, 204, 212, 255}, std::move(patches));
}

Sprite Disco() {
  // A mirror ball: a grid of tiles catching the light unevenly, and one sparkle.
  std::vector<Sprite> tiles;
  constexpr int kTiles = 7;
  for (int row = 0; row < kTiles; ++row)
    for (int column = 0; column < kTiles; ++column) {
      // Bright wins over dark: row 1, column 1 gives 8, a multiple of 4, so that tile is white
      // although 1 + 1 is even.
      const bool bright = (row * 3 + column * 5) % 4 == 0;
      const bool dark = (row + column) % 2 == 0;
      const Color32 color = bright ? Color32{255, 255, 255, 255}
                            : dark ? Color32{112, 116, 140, 255}
                                   : Color32{176, 180, 204, 255};
      // A cell is about 0.143 wide and its tile 0.02 less, so the ball's gradient shows as lines
      // between the tiles.
      const float size = 1.0f / kTiles;
      tiles.push_back(
          Part(Flat(color), column * size + 0.01f, row * size + 0.01f, size - 0.02f, size - 0.02f));
    }
  Sprite sparkle = Flat({255, 255, 255, 255}, Shape::Star);
  sparkle.points = 4;
  tiles.push_back(Part(sparkle, 0.12f, 0.08f, 0.3f, 0.3f));
  return Ball({220, 224, 240, 255}, {90, 94, 120, 255}, std::move(tiles));
}

Sprite Planet() {
  // A ringed planet: the planet inside the picture, its ring reaching past it on both sides.
  Sprite planet =
      Ball({110, 210, 250, 255}, {70, 60, 180, 255},
           Bands({{255, 255, 255, 50}, {0, 0, 0, 0}, {255, 255, 255, 40}}, 0.3f, 0.12f));
  Sprite ring = Flat({250, 206, 120, 255}, Shape::Ring);
  ring.thickness = 0.22f;
  // Clipping is switched on for the Ball inside, not for this clear base, so the ring can span the
  // full width while the planet keeps to 0.16 to 0.84.
  Sprite picture = Flat({0, 0, 0, 0});
  picture.layers = {Part(planet, 0.16f, 0.16f, 0.68f, 0.68f), Part(ring, 0.0f, 0.38f, 1.0f, 0.26f)};
  return picture;
}

Sprite Rainbow() {
  return Ball({255, 255, 255, 255}, {255, 255, 255, 255},
              Bands({{240, 60, 60, 255},
                     {255, 156, 40, 255},
                     {255, 230, 60, 255},
                     {70, 200, 90, 255},
                     {60, 130, 240, 255},
                     {150, 80, 220, 255}},
                    0.0f, 1.0f / 6.0f));
}

}  // namespace

Sprite BasketballPicture(Color32 color, Color32 seams) {
  // The product is worked out as an int, so it cannot overflow a byte; 250 gives 187, with the
  // fraction dropped.
  auto darker = [](std::uint8_t c) { return static_cast<std::uint8_t>(c * 3 / 4); };
  return Ball(color, {darker(color.r), darker(color.g), darker(color.b), color.a},
              Seams(seams, 0.06f));
}

Sprite BallSkinPicture(int id) {
  // A function's position is its skin's id and must match the order of the entries in
  // MakeBallSkins, or a skin gets another's picture.
  static Sprite (*const kPictures[])() = {Classic,    Leather, Stripes, Stars,  Lava,   Ice,
                                          Watermelon, Soccer,  Disco,   Planet, Rainbow};
  constexpr int kCount = static_cast<int>(std::size(kPictures));
  // An id outside the table, such as -1 or 11, falls back to Classic instead of reading past the
  // array.
  return kPictures[id >= 0 && id < kCount ? id : 0]();
}

}  // namespace swish
