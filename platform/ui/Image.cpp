#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/SpriteMesh.h"
#include "platform/ui/UiPainter.h"

namespace swish {

void Image::SetFillAmount(float amount) {
  fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

void Image::Draw(UiPainter& painter, FontAtlas& /*font*/, const UiBox& box) {
  DrawSprite(painter, setup.sprite, box, TintedColor(), setup.fillMethod, fillAmount_);
}

void DrawSprite(UiPainter& painter, const Sprite& sprite, const UiBox& box, Color32 color,
                FillMethod method, float fillAmount) {
  if (color.a == 0) return;
  std::vector<UiVertex> mesh =
      ClipToFill(BuildSpriteMesh(sprite, box, painter.whiteUv()), box.rect, method, fillAmount);
  for (UiVertex& vertex : mesh) vertex.color = Multiply(vertex.color, color);
  painter.AddTriangles(mesh);
}

}  // namespace swish
