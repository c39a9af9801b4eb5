#pragma once
// Input: this frame's pointer and touches, as the game reads them.
//
// The primary pointer is the mouse's left button or the first finger down. Events arrive from
// an InputSource (SDL on the desktop, a script in tests, the bot in headless play) and are
// folded into the frame's state in BeginFrame, first in every frame.
//
// How a frame reads, for events that arrived since the previous frame:
//   - The primary pointer is the mouse (fingerId -1) or a finger that goes down while no
//     primary is held; other fingers and a mouse pressed meanwhile are touches or nothing.
//   - PointerHeld: the primary is down at the end of the frame's events, or it went down in
//     this frame. So in the frame it comes up it is released and no longer held, except after
//     a press and release within one frame, which reads as held and released in that frame.
//   - PointerReleased: the primary came up (or its finger was cancelled) in this frame.
//   - PointerTransitions: the primary's downs and ups of the frame in the order they came,
//     which the three flags cannot tell: "down, then up" is a tap, while "up, then down" is
//     one finger lifting and another landing, perhaps somewhere else.
//   - Touches: Began in the frame a finger went down, Moved or Stationary after, Ended or
//     Canceled in the frame it came up; it is gone the frame after that. A finger that goes
//     down and comes up within one frame still reads Began in that frame, and Ended (or
//     Canceled) in the next, so that a quick tap passes through every phase a reader awaits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/SceneSystem.h"

namespace swish {

class Scene;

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

class Input;

// Something that produces events by itself each frame (a script, the bot). Hosts that receive
// events from outside (SDL) push them directly instead.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Called first in every frame, before the queued events are folded; pushes this frame's.
  virtual void Feed(Input& input) = 0;
};

class Input : public SceneSystem {
 public:
  // The scene's input system, added on first use.
  static Input& Of(Scene& scene);

  // Queues an event for the next frame.
  void Push(const PointerEvent& event);
  // Queues UTF-8 text typed in the frame (SDL text input), for the focused input field.
  void PushText(std::string_view utf8);

  // The source must outlive the input or be removed first.
  void AddSource(InputSource& source);
  void RemoveSource(InputSource& source);

  void BeginFrame() override;

  // Held this frame, including the frame it went down.
  bool PointerHeld() const { return held_; }
  bool PointerPressed() const { return pressed_; }    // went down this frame
  bool PointerReleased() const { return released_; }  // came up this frame
  // Where the primary pointer is, or was last; the mouse moves it while nothing is held.
  Vec2 PointerPosition() const { return position_; }
  // This frame's Down and Up (or Cancel) events of the primary, in order, each where it came.
  const std::vector<PointerEvent>& PointerTransitions() const { return transitions_; }
  // Where the mouse last was, once it has moved or pressed; touches never move it.
  const std::optional<Vec2>& MousePosition() const { return mousePosition_; }
  const std::vector<Touch>& Touches() const { return touches_; }
  const std::string& TypedText() const { return typedText_; }
  // Every event folded into this frame, pushed or fed, in the order it was folded: what a
  // recording of the run keeps (with TypedText) to play the frame again.
  const std::vector<PointerEvent>& FrameEvents() const { return frameEvents_; }

 private:
  void Fold(const PointerEvent& event);
  void FoldTouch(const PointerEvent& event);
  void FoldPrimary(const PointerEvent& event);
  Touch* FindTouch(std::int64_t fingerId);

  std::vector<InputSource*> sources_;
  std::vector<PointerEvent> queued_;
  std::vector<PointerEvent> frameEvents_;
  std::string queuedText_;
  std::vector<Touch> touches_;
  // Fingers that went down and came up in the last frame: they end in this one.
  struct DeferredEnd {
    std::int64_t fingerId;
    TouchPhase phase;  // Ended or Canceled
  };
  std::vector<DeferredEnd> deferredEnds_;
  std::vector<PointerEvent> transitions_;
  std::string typedText_;
  std::optional<std::int64_t> primaryId_;  // the finger (or -1, the mouse) that is the primary
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  Vec2 position_{0.0f, 0.0f};
  std::optional<Vec2> mousePosition_;
};

}  // namespace swish
