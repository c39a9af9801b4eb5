#pragma once
// The ball skins' pictures, drawn from shapes, each recognisable at the size of a shop button.
#include "platform/ui/Sprite.h"

namespace swish {

// The picture of ball skin `id`, 0 to 10.
Sprite BallSkinPicture(int id);

// A basketball in `color` with its seams in `seams`: an outfit's ball.
Sprite BasketballPicture(Color32 color, Color32 seams);

}  // namespace swish
