/*
 * Draws a label by laying out its text first, since drawing relies on the resulting lines and font
 * size.
 */
#include "platform/ui/Text.h"

namespace swish {

void Text::Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) {
  const Color32 color = TintedColor();
  if (text_.empty() || color.a == 0) return;
  layout_.Update(font, text_, setup, box);
  layout_.Draw(painter, font, text_, setup, box, color);
}

}  // namespace swish
