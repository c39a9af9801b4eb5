#include "platform/input/Input.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace swish {

Input& Input::Of(Scene& scene) {
  if (Input* input = scene.GetSystem<Input>()) return *input;
  return scene.AddSystem<Input>();
}

void Input::Push(const PointerEvent& event) { queued_.push_back(event); }

void Input::PushText(std::string_view utf8) { queuedText_.append(utf8); }

void Input::AddSource(InputSource& source) { sources_.push_back(&source); }

void Input::RemoveSource(InputSource& source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void Input::BeginFrame() {
  for (InputSource* source : sources_) source->Feed(*this);

  // Fingers that came up last frame are gone; the rest start the frame standing still.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

  pressed_ = false;
  released_ = false;
  held_ = primaryId_.has_value();
  for (const PointerEvent& event : queued_) Fold(event);
  queued_.clear();

  typedText_ = std::move(queuedText_);
  queuedText_.clear();
}

void Input::Fold(const PointerEvent& event) {
  if (event.fingerId >= 0)
    FoldTouch(event);
  else
    mousePosition_ = event.position;
  FoldPrimary(event);
}

void Input::FoldTouch(const PointerEvent& event) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.fingerId == event.fingerId; });
  if (event.kind == PointerEvent::Kind::Down) {
    // A finger that went down again in the frame it came up starts over.
    if (it == touches_.end())
      it =
          touches_.insert(touches_.end(), Touch{event.fingerId, TouchPhase::Began, event.position});
    it->phase = TouchPhase::Began;
    it->position = event.position;
    return;
  }
  if (it == touches_.end()) return;  // a finger we never saw go down
  it->position = event.position;
  switch (event.kind) {
    case PointerEvent::Kind::Move:
      // A finger keeps Began for the frame it went down, and a finished one stays finished.
      if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
      break;
    case PointerEvent::Kind::Up:
      it->phase = TouchPhase::Ended;
      break;
    case PointerEvent::Kind::Cancel:
      it->phase = TouchPhase::Canceled;
      break;
    case PointerEvent::Kind::Down:
      break;
  }
}

void Input::FoldPrimary(const PointerEvent& event) {
  const bool isPrimary = primaryId_ == event.fingerId;
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      if (primaryId_) return;
      primaryId_ = event.fingerId;
      pressed_ = true;
      held_ = true;
      position_ = event.position;
      return;
    case PointerEvent::Kind::Move:
      // A hovering mouse still moves the pointer (for hit tests); a finger only while primary.
      if (isPrimary || (!primaryId_ && event.fingerId < 0)) position_ = event.position;
      return;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
      if (!isPrimary) return;
      primaryId_.reset();
      released_ = true;
      // Held only if it also went down in this frame.
      held_ = pressed_;
      position_ = event.position;
      return;
  }
}

}  // namespace swish
