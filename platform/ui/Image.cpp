/*
 * Draws a sprite by two routes: the widget passes its tint and held fill to a kept mesh, while the
 * free function builds its triangles on every call.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/SpriteMeshCache.h"
#include "platform/ui/UiPainter.h"

namespace swish {

void Image::SetFillAmount(float amount) {
  // NaN fails the comparison and so takes the 0 branch.
  fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

void Image::Draw(UiPainter& painter, FontAtlas& /*font*/, const UiBox& box) {
  mesh_.Draw(painter, setup.sprite, box, TintedColor(), setup.fillMethod, fillAmount_);
}

void DrawSprite(UiPainter& painter, const Sprite& sprite, const UiBox& box, Color32 color,
                FillMethod method, float fillAmount) {
  if (color.a == 0) return;
  painter.AddTriangles(SpriteTriangles(sprite, box, painter.whiteUv(), color, method, fillAmount));
}

}  // namespace swish
