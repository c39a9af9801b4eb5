#pragma once
// Cutting a sprite's triangles down to the part that an Image's fill amount shows.
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace swish {

enum class FillMethod {
  None,        // always whole
  Horizontal,  // from the left edge to the right
  Radial360,   // a sweep around the centre, from the top, clockwise
};

// Keeps the part of `triangles` (a plain triangle list inside `rect`) that `amount` (0..1) of
// the fill shows, cutting triangles at the fill's edge and interpolating their vertices.
std::vector<UiVertex> ClipToFill(const std::vector<UiVertex>& triangles, const UiRect& rect,
                                 FillMethod method, float amount);

// Keeps the part of `triangles` inside the ellipse inscribed in `rect` (a fine polygon of it).
std::vector<UiVertex> ClipToEllipse(const std::vector<UiVertex>& triangles, const UiRect& rect);

}  // namespace swish
