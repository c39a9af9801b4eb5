/*
 * Draws the widget's background as a rounded rectangle through a kept mesh, tinted at draw time.
 */
#include "platform/ui/Panel.h"

namespace swish {

void Panel::Draw(UiPainter& painter, FontAtlas& /*font*/, const UiBox& box) {
  Sprite background = Sprite::Of(Sprite::Shape::RoundedRect);
  background.cornerRadius = setup.cornerRadius;
  mesh_.Draw(painter, background, box, TintedColor());
}

}  // namespace swish
