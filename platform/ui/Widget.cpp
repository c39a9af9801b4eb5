/*
 * Ties a widget to its scene's Canvas: enabling it has the Canvas track it, and its window box is
 * worked out anew on each call from its own transforms and its parent's box.
 */
#include "platform/ui/Widget.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPainter.h"

namespace swish {

Canvas& Widget::canvas() const { return Canvas::Of(scene()); }

void Widget::OnEnable() { canvas().Track(*this); }

Color32 Widget::TintedColor() const { return Multiply(color(), tint_); }

UiBox Widget::ScreenBox() const {
  const Canvas& c = canvas();
  return Canvas::Place(transform(), rectTransform(), c.ParentBoxOf(transform()));
}

UiRect Widget::ScreenRect() const { return ScreenBox().rect; }

}  // namespace swish
