#pragma once
// InputScript: pointer and finger events planned frame by frame, for tests and the bot.
//
//   InputScript tap;
//   tap.Down(0, {540, 1200}).Up(30, {540, 1200});   // hold for half a second at 60 frames/s
//   Input::Of(scene).AddSource(tap);
//
// Frames count the frames the script has fed since it was added to an Input: 0 is the first.
// For a single event in the next frame, the free functions Press, MoveTo and Release queue it
// straight into an Input.
#include <cstdint>
#include <vector>

#include "platform/input/Input.h"

namespace swish {

class InputScript : public InputSource {
 public:
  // Each plans an event and returns the script; fingerId -1 is the mouse. Events of one frame
  // arrive in the order they were planned.
  InputScript& Down(int frame, Vec2 position, std::int64_t fingerId = -1);
  InputScript& Move(int frame, Vec2 position, std::int64_t fingerId = -1);
  InputScript& Up(int frame, Vec2 position, std::int64_t fingerId = -1);
  InputScript& Cancel(int frame, Vec2 position, std::int64_t fingerId);
  InputScript& At(int frame, const PointerEvent& event);

  // Every planned event has been fed.
  bool Finished() const { return planned_.empty(); }
  // The frame the next Feed is.
  int NextFrame() const { return frame_; }

  // Pushes the events planned for this frame (and any planned for a frame already past).
  void Feed(Input& input) override;

 private:
  struct Planned {
    int frame;
    PointerEvent event;
  };
  std::vector<Planned> planned_;  // in order of frame, then of planning
  int frame_ = 0;
};

// Queue one event of the primary pointer (or of a finger) for the next frame.
void Press(Input& input, Vec2 position, std::int64_t fingerId = -1);
void MoveTo(Input& input, Vec2 position, std::int64_t fingerId = -1);
void Release(Input& input, Vec2 position, std::int64_t fingerId = -1);

}  // namespace swish
