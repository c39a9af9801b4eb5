#include "content/shop/BallSkinPictures.h"

namespace swish {

Sprite BallSkinPicture(int id) {
  static const Color32 kTops[] = {{246, 132, 50, 255}, {170, 104, 60, 255},  {250, 250, 250, 255},
                                  {40, 50, 130, 255},  {255, 120, 30, 255},  {210, 240, 255, 255},
                                  {70, 180, 80, 255},  {250, 250, 250, 255}, {210, 210, 225, 255},
                                  {80, 170, 240, 255}, {255, 80, 80, 255}};
  static const Color32 kBottoms[] = {{200, 84, 24, 255}, {110, 62, 32, 255}, {60, 120, 230, 255},
                                     {20, 24, 70, 255},  {110, 20, 10, 255}, {110, 190, 240, 255},
                                     {230, 60, 80, 255}, {40, 40, 40, 255},  {120, 120, 140, 255},
                                     {60, 40, 150, 255}, {120, 80, 230, 255}};
  const int i = id < 0 || id > 10 ? 0 : id;
  return Sprite::Gradient(kTops[i], kBottoms[i], Sprite::Shape::Circle);
}

}  // namespace swish
