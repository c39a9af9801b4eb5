/*
 * Keeps one value inside the range and mirrors it into the anchors of the fill and handle. Changes
 * pass through Store, which clamps, rounds and moves the visuals; SetValue adds the event, and a
 * drag ends in SetValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace swish {

void Slider::Awake() {
  Store(value_);  // into the range the scene set
  // Store returns early when the value is unchanged, so the anchors are set here in any case.
  UpdateVisuals();
}

bool Slider::Store(float value) {
  const float low = std::min(setup.minValue, setup.maxValue);
  const float high = std::max(setup.minValue, setup.maxValue);
  float clamped = std::isnan(value) ? low : std::clamp(value, low, high);
  // Rounding can step out of the range, hence the second clamp: with 0 to 2.5, 2.5 rounds to 3 and
  // returns to 2.5.
  if (setup.wholeNumbers) clamped = std::clamp(std::round(clamped), low, high);
  if (clamped == value_) return false;
  value_ = clamped;
  UpdateVisuals();
  return true;
}

void Slider::SetValue(float value) {
  if (Store(value)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { Store(value); }

float Slider::normalizedValue() const {
  const float range = setup.maxValue - setup.minValue;
  if (range == 0.0f) return 0.0f;
  // A reversed range works too: from 10 to 0, value 4 gives -6 / -10 = 0.6.
  return std::clamp((value_ - setup.minValue) / range, 0.0f, 1.0f);
}

void Slider::UpdateVisuals() {
  const float fraction = normalizedValue();
  if (Widget* fill = setup.fillRect.get()) fill->rectTransform().anchorMax.x = fraction;
  if (Widget* handle = setup.handleRect.get()) {
    handle->rectTransform().anchorMin.x = fraction;
    handle->rectTransform().anchorMax.x = fraction;
  }
}

void Slider::OnPointerDrag(Vec2 windowPosition, bool /*over*/) {
  // Dragging keeps working off the slider, as a finger seldom stays on a thin bar.
  const Widget* fill = setup.fillRect.get();
  // The fill's own box changes with the value, so its parent is measured instead.
  const UiRect area = fill ? canvas().ParentBoxOf(fill->transform()).rect : ScreenRect();
  if (area.size.x <= 0.0f) return;
  const float fraction = std::clamp((windowPosition.x - area.min.x) / area.size.x, 0.0f, 1.0f);
  SetValue(setup.minValue + fraction * (setup.maxValue - setup.minValue));
}

void Slider::Draw(UiPainter& /*painter*/, FontAtlas& /*font*/, const UiBox& /*box*/) {}

}  // namespace swish
