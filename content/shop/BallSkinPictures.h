#pragma once
// The ball skins' pictures, drawn from shapes, each recognisable at the size of a shop button.
#include "platform/ui/Sprite.h"

namespace swish {

// The picture of ball skin `id`, 0 to 10.
Sprite BallSkinPicture(int id);

}  // namespace swish
