/*
 * Draws a standing figure from flat shapes, coloured by the outfit's materials and the given skin
 * colour. OutfitPicture stacks the pieces from back to front on a clear base and puts the ball
 * from BasketballPicture on top. The cloth, shoes and ball materials are read directly, so none of
 * them may be null.
 */
#include "content/shop/OutfitPicture.h"

#include "content/shop/BallSkinPictures.h"

namespace swish {

namespace {

using Shape = Sprite::Shape;

Sprite Piece(Color32 color, Shape shape, float x, float y, float width, float height) {
  Sprite piece = Sprite::Gradient(color, color, shape);
  piece.layerMin = {x, y};
  piece.layerSize = {width, height};
  return piece;
}

// Keep percent at 100 or below so that the result fits a byte: 200 at 85 percent gives 170. Alpha
// is left alone.
Color32 Shaded(Color32 c, int percent) {
  auto channel = [percent](std::uint8_t v) { return static_cast<std::uint8_t>(v * percent / 100); };
  return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

}  // namespace

Sprite OutfitPicture(const Outfit& outfit, Color32 skin, float aspect) {
  const Color32 cloth = outfit.cloth->color;
  const Color32 shoes = outfit.shoes->color;
  // A patterned cloth shows its second colour as a band across the chest and on the shorts.
  const bool patterned = outfit.cloth->pattern != MaterialPattern::None;
  const Color32 trim = patterned ? outfit.cloth->patternColor : Shaded(cloth, 80);

  Sprite torso = Piece(cloth, Shape::RoundedRect, 0.27f, 0.2f, 0.46f, 0.32f);
  torso.cornerRadius = 16.0f;
  // Placed in fractions of the torso, not of the whole picture, so the band moves and scales with
  // it.
  torso.layers = {Piece(trim, Shape::Rect, 0.0f, 0.42f, 1.0f, 0.18f)};
  Sprite arm = Piece(cloth, Shape::RoundedRect, 0.12f, 0.21f, 0.15f, 0.26f);
  arm.cornerRadius = 12.0f;
  Sprite otherArm = arm;
  // Mirrors the first arm: it ends at 0.88, as far from the right edge as the other starts from
  // the left.
  otherArm.layerMin.x = 0.73f;
  const float head = 0.22f;
  const float ball = 0.3f;

  Sprite picture = Sprite::Gradient({0, 0, 0, 0}, {0, 0, 0, 0});
  // List order is drawing order: shorts cover the tops of the legs, and the torso covers the inner
  // ends of the arms. Round parts multiply their height by the aspect; at 0.65 a head 0.22 wide is
  // 0.143 high, which is the same length on screen.
  picture.layers = {
      Piece({0, 0, 0, 40}, Shape::Circle, 0.18f, 0.9f, 0.64f, 0.08f),  // the shadow
      Piece(skin, Shape::RoundedRect, 0.33f, 0.6f, 0.14f, 0.28f),      // legs
      Piece(skin, Shape::RoundedRect, 0.53f, 0.6f, 0.14f, 0.28f),
      Piece(Shaded(cloth, 85), Shape::RoundedRect, 0.29f, 0.48f, 0.42f, 0.16f),  // shorts
      Piece(trim, Shape::Rect, 0.29f, 0.58f, 0.42f, 0.03f),
      arm,
      otherArm,
      Piece(skin, Shape::Circle, 0.13f, 0.45f, 0.13f, 0.13f * aspect),  // hands
      Piece(skin, Shape::Circle, 0.74f, 0.45f, 0.13f, 0.13f * aspect),
      torso,
      Piece(skin, Shape::Circle, 0.5f - head / 2, 0.02f, head, head * aspect),  // head
      Piece(shoes, Shape::RoundedRect, 0.27f, 0.86f, 0.22f, 0.07f),
      Piece(shoes, Shape::RoundedRect, 0.51f, 0.86f, 0.22f, 0.07f),
  };
  Sprite heldBall = BasketballPicture(outfit.ball->color, outfit.ball->patternColor);
  heldBall.layerMin = {0.66f, 0.56f};
  heldBall.layerSize = {ball, ball * aspect};
  picture.layers.push_back(heldBall);
  return picture;
}

}  // namespace swish
