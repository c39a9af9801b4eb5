#include "platform/ui/RectTransform.h"

#include <cmath>

namespace swish {

RectTransform RectTransform::Stretch(float left, float top, float right, float bottom) {
  RectTransform r;
  r.anchorMin = {0.0f, 0.0f};
  r.anchorMax = {1.0f, 1.0f};
  r.pivot = {0.5f, 0.5f};
  // The centre moves by half the difference of opposite margins; the size shrinks by both.
  r.anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
  r.sizeDelta = {-(left + right), -(top + bottom)};
  return r;
}

RectTransform RectTransform::At(Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform r;
  r.anchorMin = r.anchorMax = r.pivot = anchor;
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return r;
}

UiBox RectTransform::Resolve(const UiBox& parent, Vec2 localOffset, Vec2 localScale) const {
  const Vec2 anchorLow = parent.rect.min + anchorMin * parent.rect.size;
  const Vec2 anchorHigh = parent.rect.min + anchorMax * parent.rect.size;
  const Vec2 scale = Vec2(std::abs(localScale.x), std::abs(localScale.y));

  UiBox box;
  box.scale = parent.scale * scale;
  const Vec2 size = ((anchorHigh - anchorLow) + sizeDelta * parent.scale) * scale;
  const Vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot +
                          (anchoredPosition + localOffset) * parent.scale;
  // A negative size (margins wider than the parent) collapses to an empty rectangle.
  box.rect.size = glm::max(size, Vec2(0.0f));
  box.rect.min = pivotPoint - box.rect.size * pivot;
  return box;
}

}  // namespace swish
