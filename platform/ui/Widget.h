#pragma once
// Widget: the base of everything the UI draws, a Component laid out on the Canvas.
//
// Every widget has a RectTransform in its setup, resolved in its parent's rectangle: the
// rectangle of the nearest ancestor with a widget, or the whole canvas. An object without a
// widget passes its parent's rectangle on to its children (moved and scaled by its own
// Transform), so plain objects can group widgets; a panel is such an object (or one with a
// Panel), shown and hidden with SetActive. Where an object has several widgets, the first one
// gives its children their rectangle.
//
// The Canvas draws live widgets in hierarchy order, parents before children and siblings in
// child order, an object's widgets in component order, and hit tests them in the reverse order.
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace swish {

class Canvas;
class FontAtlas;
class UiPainter;

class Widget : public Component {
 public:
  struct Setup {
    RectTransform rect;
    Color32 color;
    // Whether hit tests see it: IsPointerOverWidget, and presses for the targets above it.
    bool raycastTarget = false;
  };

  RectTransform& rectTransform() { return widgetSetup().rect; }
  const RectTransform& rectTransform() const { return widgetSetup().rect; }
  bool raycastTarget() const { return widgetSetup().raycastTarget; }
  void SetRaycastTarget(bool on) { widgetSetup().raycastTarget = on; }
  Color32 color() const { return widgetSetup().color; }
  void SetColor(Color32 color) { widgetSetup().color = color; }
  // A colour multiplied into the widget's own, set by a Button to show it pressed.
  void SetTint(Color32 tint) { tint_ = tint; }
  Color32 TintedColor() const;

  // Where the widget is in the window now, in pixels.
  UiRect ScreenRect() const;
  UiBox ScreenBox() const;

  // Called by the Canvas in Render with the widget's laid-out box.
  virtual void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) = 0;

  void OnEnable() override;

 protected:
  virtual Setup& widgetSetup() = 0;
  const Setup& widgetSetup() const { return const_cast<Widget*>(this)->widgetSetup(); }
  Canvas& canvas() const;

 private:
  friend class Canvas;
  Color32 tint_;
  bool tracked_ = false;  // the Canvas knows it
};

}  // namespace swish
