#include "platform/ui/Panel.h"

#include "platform/ui/Image.h"

namespace swish {

void Panel::Draw(UiPainter& painter, FontAtlas& /*font*/, const UiBox& box) {
  Sprite background = Sprite::Of(Sprite::Shape::RoundedRect);
  background.cornerRadius = setup.cornerRadius;
  DrawSprite(painter, background, box, TintedColor());
}

}  // namespace swish
