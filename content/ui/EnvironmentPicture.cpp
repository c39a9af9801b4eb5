/*
 * Draws small pictures of the environments out of rectangles and discs, with no image files.
 * EnvironmentPictures hands out plain sky gradients, and the gradient's two colours double as the
 * key: when a widget draws, PaletteOf compares its sprite's colours with the table and so finds
 * which scenery belongs to it. EnvironmentPicture then paints that scenery over the sky through a
 * Sketch, while EnvironmentBackdrop looks up another widget's sprite and draws only a darkened
 * gradient. A sprite that matches no palette is drawn as an ordinary image.
 */
#include "content/ui/EnvironmentPicture.h"

#include <array>

namespace swish::ui {

namespace {

enum class Scenery { Skyline, Island, Rooftops, Boulevard, Beach };

// The pair of sky and horizon must differ from every other entry's, since PaletteOf tells the
// environments apart by it alone. What first and second colour depends on the scenery: buildings
// in one, sea and palm leaves or an umbrella in another.
struct Palette {
  Scenery scenery;
  Color32 sky, horizon;  // the sky's gradient, top to bottom
  Color32 ground;
  Color32 first, second;  // the scenery's two main colours
};

// Environments 1 to 5: the sky of each is the one its level is played under.
constexpr std::array<Palette, 5> kPalettes = {{
    {Scenery::Skyline,
     {108, 207, 203, 255},
     {190, 236, 230, 255},
     {70, 78, 96, 255},
     {196, 98, 78, 255},
     {86, 122, 168, 255}},
    {Scenery::Island,
     {255, 170, 211, 255},
     {255, 214, 200, 255},
     {246, 222, 160, 255},
     {40, 196, 196, 255},
     {46, 142, 90, 255}},
    {Scenery::Rooftops,
     {180, 198, 199, 255},
     {245, 141, 137, 255},
     {96, 82, 96, 255},
     {126, 104, 120, 255},
     {70, 74, 96, 255}},
    {Scenery::Boulevard,
     {107, 223, 255, 255},
     {200, 244, 255, 255},
     {214, 200, 186, 255},
     {255, 176, 196, 255},
     {255, 222, 140, 255}},
    {Scenery::Beach,
     {255, 226, 170, 255},
     {255, 240, 214, 255},
     {250, 212, 150, 255},
     {70, 170, 220, 255},
     {232, 72, 72, 255}},
}};

// The match is exact in all four channels, so a sprite whose colours were changed even slightly is
// no longer recognised.
bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Returns a pointer into the constant table, which stays valid for the whole run, or null when the
// sprite is not one of the environments' skies.
const Palette* PaletteOf(const Sprite& sprite) {
  for (const Palette& palette : kPalettes)
    if (Same(palette.sky, sprite.top) && Same(palette.horizon, sprite.bottom)) return &palette;
  return nullptr;
}

// Draws in fractions of the picture: x, y of the top left corner and the size, y down.
class Sketch {
 public:
  Sketch(UiPainter& painter, const UiBox& box, Color32 tint)
      : painter_(painter), box_(box), tint_(tint) {}

  // Scales the fractions by the box's size, so a scene keeps its layout at any size. In a box 200
  // wide, x 0.25 and w 0.5 give a shape that starts 50 from the left and is 100 wide. The tint
  // goes to every shape, so the scenery takes the widget's colour along with its sky.
  void Shape(Sprite::Shape shape, float x, float y, float w, float h, Color32 top, Color32 bottom) {
    UiBox part = box_;
    part.rect.min = box_.rect.min + Vec2(x, y) * box_.rect.size;
    part.rect.size = Vec2(w, h) * box_.rect.size;
    DrawSprite(painter_, Sprite::Gradient(top, bottom, shape), part, tint_);
  }
  void Rect(float x, float y, float w, float h, Color32 c) {
    Shape(Sprite::Shape::Rect, x, y, w, h, c, c);
  }
  void Disc(float x, float y, float w, float h, Color32 c) {
    Shape(Sprite::Shape::Circle, x, y, w, h, c, c);
  }
  // A palm: a leaning trunk of stacked blocks under a crown of leaves.
  void Palm(float x, float base, float height, Color32 leaves) {
    // Five blocks climb by a fifth of the height each, but are 0.22 of it tall, so neighbours
    // overlap a little and leave no gaps. Each is shifted 0.006 further right, which makes the
    // lean.
    const Color32 trunk{140, 96, 60, 255};
    for (int i = 0; i < 5; ++i) {
      const float t = static_cast<float>(i) / 5.0f;
      Rect(x + t * 0.03f, base - (t + 0.2f) * height, 0.022f, height * 0.22f, trunk);
    }
    const float top = base - height;
    Disc(x - 0.05f, top - 0.03f, 0.14f, 0.07f, leaves);
    Disc(x - 0.02f, top - 0.07f, 0.1f, 0.07f, leaves);
  }
  // A row of buildings with lit windows, heights cycling through `heights`.
  void Skyline(float base, const std::array<float, 6>& heights, Color32 a, Color32 b) {
    // Six buildings 0.15 wide at steps of 0.165 run from 0.02 to 0.995 and so fill the width. The
    // count is tied to the size of `heights`.
    for (int i = 0; i < 6; ++i) {
      const float x = 0.02f + 0.165f * static_cast<float>(i);
      const float h = heights[i];
      Rect(x, base - h, 0.15f, h, i % 2 ? a : b);
      // Window rows start 0.04 under the roof and stop before the last 0.05 above the base. With
      // base 0.74 and height 0.34 the roof is at 0.4, and the rows begin at 0.44, 0.52, 0.6 and
      // 0.68.
      for (float wy = base - h + 0.04f; wy < base - 0.05f; wy += 0.08f)
        for (float wx : {0.03f, 0.09f}) Rect(x + wx, wy, 0.035f, 0.04f, {255, 236, 170, 255});
    }
  }

 private:
  UiPainter& painter_;
  UiBox box_;
  Color32 tint_;
};

// Later shapes cover earlier ones, so each scene is drawn from back to front: sun, then buildings
// or water, then ground, then what stands on it.
void DrawScenery(Sketch& s, const Palette& p) {
  const Color32 sun{255, 246, 200, 255};
  switch (p.scenery) {
    case Scenery::Skyline:
      // The height is a larger fraction than the width because the picture is wider than tall. At
      // 194 by 144, the size inside the level-passed frame, the sun comes out at about 35 by 36.
      s.Disc(0.68f, 0.08f, 0.18f, 0.18f * 1.4f, sun);
      s.Skyline(0.74f, {0.34f, 0.5f, 0.28f, 0.56f, 0.4f, 0.3f}, p.first, p.second);
      s.Rect(0.0f, 0.74f, 1.0f, 0.26f, p.ground);
      for (int i = 0; i < 5; ++i)  // the crossing
        s.Rect(0.1f + 0.18f * static_cast<float>(i), 0.84f, 0.1f, 0.05f, {240, 240, 240, 255});
      break;
    case Scenery::Island:
      s.Disc(0.14f, 0.1f, 0.2f, 0.28f, sun);
      s.Rect(0.0f, 0.6f, 1.0f, 0.4f, p.first);
      s.Shape(Sprite::Shape::Circle, 0.25f, 0.56f, 0.7f, 0.3f, p.ground, p.ground);
      s.Palm(0.45f, 0.66f, 0.36f, p.second);
      s.Palm(0.7f, 0.66f, 0.28f, p.second);
      s.Rect(0.1f, 0.78f, 0.2f, 0.03f, {255, 255, 255, 150});  // a wave
      break;
    case Scenery::Rooftops:
      s.Disc(0.4f, 0.34f, 0.22f, 0.3f, {255, 200, 170, 255});
      s.Skyline(0.72f, {0.2f, 0.28f, 0.16f, 0.3f, 0.22f, 0.18f}, p.first, p.second);
      // The ground starts at 0.66, above the buildings' base at 0.72, and hides their feet.
      s.Rect(0.0f, 0.66f, 1.0f, 0.34f, p.ground);
      s.Disc(0.12f, 0.44f, 0.16f, 0.16f, {150, 110, 90, 255});  // a water tank on its legs
      s.Rect(0.14f, 0.56f, 0.02f, 0.1f, {90, 70, 70, 255});
      s.Rect(0.24f, 0.56f, 0.02f, 0.1f, {90, 70, 70, 255});
      s.Rect(0.8f, 0.3f, 0.015f, 0.36f, {70, 70, 80, 255});  // an antenna
      break;
    case Scenery::Boulevard:
      s.Disc(0.76f, 0.06f, 0.16f, 0.22f, sun);
      for (int i = 0; i < 4; ++i) {
        const float x = 0.02f + 0.25f * static_cast<float>(i);
        s.Rect(x, 0.34f, 0.23f, 0.4f, i % 2 ? p.first : p.second);
        s.Rect(x + 0.05f, 0.42f, 0.13f, 0.06f, {255, 255, 255, 200});
      }
      s.Rect(0.1f, 0.28f, 0.3f, 0.05f, {255, 80, 200, 255});  // a neon sign
      s.Rect(0.0f, 0.74f, 1.0f, 0.26f, p.ground);
      s.Palm(0.25f, 0.8f, 0.4f, {46, 150, 90, 255});
      s.Palm(0.75f, 0.8f, 0.4f, {46, 150, 90, 255});
      break;
    case Scenery::Beach:
      s.Disc(0.6f, 0.12f, 0.24f, 0.32f, sun);
      s.Rect(0.0f, 0.5f, 1.0f, 0.18f, p.first);
      // The sand begins at 0.66 while the water runs to 0.68, so no strip of sky shows between
      // them.
      s.Rect(0.0f, 0.66f, 1.0f, 0.34f, p.ground);
      // An umbrella on the sand: the top half of a disc on its pole.
      s.Disc(0.2f, 0.7f, 0.28f, 0.14f, p.second);
      // Covers the disc's lower half, 0.77 to 0.84, in the sand's colour. It has to come after the
      // disc and before the pole, which would otherwise be cut.
      s.Rect(0.2f, 0.77f, 0.28f, 0.07f, p.ground);
      s.Rect(0.333f, 0.76f, 0.015f, 0.18f, {250, 250, 250, 255});
      s.Rect(0.62f, 0.8f, 0.22f, 0.07f, {80, 160, 230, 255});  // a towel
      s.Rect(0.76f, 0.38f, 0.1f, 0.08f, {240, 90, 60, 255});   // the lifeguard tower
      s.Rect(0.77f, 0.46f, 0.015f, 0.2f, {240, 240, 240, 255});
      s.Rect(0.84f, 0.46f, 0.015f, 0.2f, {240, 240, 240, 255});
      break;
  }
}

}  // namespace

std::vector<Sprite> EnvironmentPictures() {
  std::vector<Sprite> pictures;
  for (int number = 0; number <= 5; ++number) {
    // Entries 0 and 1 both take the first palette, and number 5 takes the last, at index 4, so the
    // list has six entries for five environments.
    const Palette& palette = kPalettes[number == 0 ? 0 : number - 1];
    pictures.push_back(Sprite::Gradient(palette.sky, palette.horizon));
  }
  return pictures;
}

void EnvironmentBackdrop::Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) {
  // Looked up again on each draw, so the backdrop follows the picture when its sprite changes.
  const Image* picture = source.picture.get();
  const Palette* palette = picture ? PaletteOf(picture->setup.sprite) : nullptr;
  if (!palette) {
    Image::Draw(painter, font, box);
    return;
  }
  // Scales each channel and drops the fraction, so a sky red of 108 kept at 0.55 becomes 59. Alpha
  // is set to full; any fading comes from the tint.
  const auto deepen = [](Color32 c, float keep) {
    const auto channel = [keep](std::uint8_t v) { return static_cast<std::uint8_t>(v * keep); };
    return Color32{channel(c.r), channel(c.g), channel(c.b), 255};
  };
  DrawSprite(painter, Sprite::Gradient(deepen(palette->sky, 0.55f), deepen(palette->first, 0.3f)),
             box, TintedColor());
}

void EnvironmentPicture::Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) {
  Image::Draw(painter, font, box);  // the sky
  // A widget holding some other sprite stops here and shows just that sprite.
  const Palette* palette = PaletteOf(setup.sprite);
  if (!palette) return;
  Sketch sketch(painter, box, TintedColor());
  DrawScenery(sketch, *palette);
}

}  // namespace swish::ui
