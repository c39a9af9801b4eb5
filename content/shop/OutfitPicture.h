#pragma once
// An outfit's picture on its shop button: a standing figure in the outfit's cloth and shoes with
// the outfit's ball, drawn from shapes.
#include "content/shop/ShopCatalogue.h"
#include "platform/ui/Sprite.h"

namespace swish {

// `aspect`: width over height of the rectangle the picture is drawn in, so round parts stay
// round.
Sprite OutfitPicture(const Outfit& outfit, Color32 skin, float aspect);

}  // namespace swish
