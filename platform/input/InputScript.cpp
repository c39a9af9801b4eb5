/*
 * Keeps planned pointer events in one list sorted by frame, which each Feed drains from the front
 * into the Input's queue. The planning calls all go through At, whose returned reference lets them
 * be chained. The free functions bypass the plan and queue their event at once.
 */
#include "platform/input/InputScript.h"

#include <algorithm>

namespace swish {

using Kind = PointerEvent::Kind;

InputScript& InputScript::Down(int frame, Vec2 position, std::int64_t fingerId) {
  return At(frame, {Kind::Down, fingerId, position});
}

InputScript& InputScript::Move(int frame, Vec2 position, std::int64_t fingerId) {
  return At(frame, {Kind::Move, fingerId, position});
}

InputScript& InputScript::Up(int frame, Vec2 position, std::int64_t fingerId) {
  return At(frame, {Kind::Up, fingerId, position});
}

InputScript& InputScript::Cancel(int frame, Vec2 position, std::int64_t fingerId) {
  return At(frame, {Kind::Cancel, fingerId, position});
}

InputScript& InputScript::At(int frame, const PointerEvent& event) {
  // After every event already planned for that frame, so a frame keeps its planning order.
  const auto at = std::upper_bound(planned_.begin(), planned_.end(), frame,
                                   [](int f, const Planned& p) { return f < p.frame; });
  planned_.insert(at, {frame, event});
  return *this;
}

void InputScript::Feed(Input& input) {
  // The list is sorted, so the first later frame ends the due events: with frames 1, 2 and 5
  // planned and frame_ at 2, the first two go out.
  const auto due = std::find_if(planned_.begin(), planned_.end(),
                                [this](const Planned& p) { return p.frame > frame_; });
  for (auto it = planned_.begin(); it != due; ++it) input.Push(it->event);
  planned_.erase(planned_.begin(), due);
  // Advances even when nothing was due, so gaps in the plan take up frames.
  ++frame_;
}

void Press(Input& input, Vec2 position, std::int64_t fingerId) {
  input.Push({Kind::Down, fingerId, position});
}

void MoveTo(Input& input, Vec2 position, std::int64_t fingerId) {
  input.Push({Kind::Move, fingerId, position});
}

void Release(Input& input, Vec2 position, std::int64_t fingerId) {
  input.Push({Kind::Up, fingerId, position});
}

}  // namespace swish
