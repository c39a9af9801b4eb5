/*
 * Picks out the SDL events that matter by type, converts their positions to drawable pixels and
 * queues them in the Input, where they wait for its next BeginFrame.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <cstdint>

#include "platform/input/Input.h"

namespace swish {
namespace {

// Our finger ids are non-negative (-1 is the mouse); SDL's are any 64-bit number.
std::int64_t FingerId(SDL_FingerID id) {
  // Clearing the sign bit turns an SDL id of -1 into INT64_MAX, so no finger reads as the mouse.
  // The mapping is fixed, so a finger's later events find its Down.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(id) & INT64_MAX);
}

void PushMouse(Input& input, PointerEvent::Kind kind, int x, int y, Vec2 windowToPixels) {
  input.Push({kind, -1, Vec2(static_cast<float>(x), static_cast<float>(y)) * windowToPixels});
}

void PushFinger(Input& input, PointerEvent::Kind kind, const SDL_TouchFingerEvent& finger,
                Vec2 drawableSize) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  input.Push({kind, FingerId(finger.fingerId), Vec2(finger.x, finger.y) * drawableSize});
}

}  // namespace

void FeedSdlEvent(const SDL_Event& event, Input& input, Vec2 windowToPixels, Vec2 drawableSize) {
  using Kind = PointerEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      // Button events carry no button number once pushed, so a right-button release let through
      // here would end the left button's press.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      PushMouse(input, event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, b.x, b.y,
                windowToPixels);
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      PushMouse(input, Kind::Move, event.motion.x, event.motion.y, windowToPixels);
      return;
    case SDL_FINGERDOWN:
      PushFinger(input, Kind::Down, event.tfinger, drawableSize);
      return;
    case SDL_FINGERMOTION:
      PushFinger(input, Kind::Move, event.tfinger, drawableSize);
      return;
    case SDL_FINGERUP:
      PushFinger(input, Kind::Up, event.tfinger, drawableSize);
      return;
    case SDL_TEXTINPUT:
      // PushText appends the characters to its own string, so nothing points into the event
      // afterwards.
      input.PushText(event.text.text);
      return;
    default:
      return;
  }
}

}  // namespace swish
