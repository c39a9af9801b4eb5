#pragma once
// PointerTarget: a component that reacts to the primary pointer (Button, Slider, InputField).
//
// The Canvas finds the target of a press by hit testing the raycast-target widgets, top-most
// first, and walking up from the widget that was hit to the first object with a target. That
// target then follows the pointer until it is released, wherever it goes: it gets Down once,
// Drag in every frame the pointer is held (the press frame included) and Up once, each with
// whether the pointer is over it (the top-most target under the pointer is this one).
#include "platform/scene/Math.h"

namespace swish {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;

  // A target that is not interactable still catches presses, so that nothing behind it acts.
  virtual bool Interactable() const = 0;
  virtual void OnPointerDown(Vec2 /*windowPosition*/) {}
  virtual void OnPointerDrag(Vec2 /*windowPosition*/, bool /*over*/) {}
  virtual void OnPointerUp(Vec2 /*windowPosition*/, bool /*over*/) {}
};

}  // namespace swish
