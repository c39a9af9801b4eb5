/*
 * Each LateUpdate moves a displayed value towards the last one reported by the Slider on the same
 * object and writes it, as a fraction of the slider's maximum, to the fill widget's anchor. Awake
 * binds the slider and starts both values equal, so nothing glides at start.
 */
#include "game/ui/SliderFill.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"

namespace swish {

void SliderFill::Awake() {
  Slider& own = *gameObject().GetComponent<Slider>();
  slider = RefTo(own);
  // The value passed along is ignored: the slider's own value is the one to follow.
  Ref<SliderFill> self = RefTo(*this);
  own.onValueChanged.AddListener([self](float) {
    if (SliderFill* fill = self.get()) fill->ValueChange();
  });
  fillRect = own.setup.fillRect;
  targetValue = own.value();
  curValue = own.value();
}

void SliderFill::ValueChange() { targetValue = slider->value(); }

void SliderFill::LateUpdate() {
  const float step = scene().time().DeltaTime() * setup.fillSpeed;
  const float distance = targetValue - curValue;
  // Within one step it lands on the target: with step 0.1, 0.95 becomes 1.0, not 1.05.
  curValue = std::abs(distance) <= step ? targetValue : curValue + (distance > 0 ? step : -step);

  Widget* fill = fillRect.get();
  if (!fill) return;
  const float maxValue = slider->setup.maxValue;
  const float fraction = maxValue != 0.0f ? curValue / maxValue : 0.0f;
  fill->rectTransform().anchorMax.x = std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace swish
