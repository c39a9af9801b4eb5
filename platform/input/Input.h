#pragma once
// Input: this frame's pointer and touches, as the game reads them.
//
// The primary pointer is the mouse's left button or the first finger down. Events arrive from
// an InputSource (SDL on the desktop, a script in tests, the bot in headless play) and are
// folded into the frame's state in BeginFrame, first in every frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/SceneSystem.h"

namespace swish {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  std::int64_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // window pixels, origin at the top left
};

// One thing that happened to the pointer or a finger, in window pixels.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  std::int64_t fingerId = -1;  // -1: the mouse
  Vec2 position;
};

class Input : public SceneSystem {
 public:
  // Queues an event for the next frame.
  void Push(const PointerEvent& event);
  // Queues UTF-8 text typed in the frame (SDL text input), for the focused input field.
  void PushText(std::string_view utf8);

  void BeginFrame() override;

  // Held this frame, including the frame it went down.
  bool PointerHeld() const { return held_; }
  bool PointerPressed() const { return pressed_; }    // went down this frame
  bool PointerReleased() const { return released_; }  // came up this frame
  Vec2 PointerPosition() const { return position_; }
  const std::vector<Touch>& Touches() const { return touches_; }
  const std::string& TypedText() const { return typedText_; }

 private:
  std::vector<PointerEvent> queued_;
  std::string queuedText_;
  std::vector<Touch> touches_;
  std::string typedText_;
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  Vec2 position_{0.0f, 0.0f};
};

}  // namespace swish
