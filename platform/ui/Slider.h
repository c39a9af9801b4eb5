#pragma once
// Slider: a value between a minimum and a maximum, shown by a fill rectangle whose upper
// anchor's x is the value's fraction of the range (its lower anchor stays as laid out), and by
// an optional handle anchored at that fraction. Setting the value raises onValueChanged only
// when the value changes. An interactable slider follows the pointer pressed on it; one that
// is not only shows its value.
//
// The slider is the rectangle that catches the pointer and draws nothing itself: its track,
// fill and handle are widgets of its children. The pointer maps to a value across the fill
// rectangle's parent (the fill area), or across the slider when it has no fill rectangle.
#include "platform/scene/Ref.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace swish {

class Slider : public Widget, public PointerTarget {
 public:
  struct Setup : Widget::Setup {
    Setup() { raycastTarget = true; }
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;  // values are rounded to whole numbers
    bool interactable = true;
    Ref<Widget> fillRect;
    Ref<Widget> handleRect;
  };
  Setup setup;

  // Called with the new value each time it changes.
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to [minValue, maxValue] (NaN: the minimum), rounded for whole numbers.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value's fraction of the range, 0 to 1 (0 for an empty range).
  float normalizedValue() const;

  bool Interactable() const override { return setup.interactable; }
  void OnPointerDrag(Vec2 windowPosition, bool over) override;
  void Draw(UiPainter& painter, FontAtlas& font, const UiBox& box) override;
  void Awake() override;

 protected:
  Widget::Setup& widgetSetup() override { return setup; }

 private:
  bool Store(float value);
  void UpdateVisuals();

  float value_ = 0.0f;
};

}  // namespace swish
