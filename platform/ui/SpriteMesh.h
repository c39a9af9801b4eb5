#pragma once
// Tessellation of procedural sprites into a plain triangle list in window pixels, untextured
// (texture coordinates at the atlas's white texel), coloured by the sprite.
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

// `box.scale` converts the sprite's reference-pixel sizes (corner radius) to window pixels.
std::vector<UiVertex> BuildSpriteMesh(const Sprite& sprite, const UiBox& box, Vec2 whiteUv);

}  // namespace swish
