#include "platform/input/Input.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace swish {

Input& Input::Of(Scene& scene) { return scene.GetOrAddSystem<Input>(); }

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
  for (const DeferredEnd& end : deferredEnds_) FindTouch(end.fingerId)->phase = end.phase;
  deferredEnds_.clear();

  transitions_.clear();
  pressed_ = false;
  released_ = false;
  held_ = primaryId_.has_value();
  frameEvents_.swap(queued_);
  queued_.clear();
  for (const PointerEvent& event : frameEvents_) Fold(event);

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

Touch* Input::FindTouch(std::int64_t fingerId) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::FoldTouch(const PointerEvent& event) {
  Touch* touch = FindTouch(event.fingerId);
  if (event.kind == PointerEvent::Kind::Down) {
    // A finger that went down again in the frame it came up starts over.
    std::erase_if(deferredEnds_,
                  [&](const DeferredEnd& end) { return end.fingerId == event.fingerId; });
    if (!touch) touch = &touches_.emplace_back();
    *touch = Touch{event.fingerId, TouchPhase::Began, event.position};
    return;
  }
  if (!touch) return;  // a finger we never saw go down
  touch->position = event.position;
  if (event.kind == PointerEvent::Kind::Move) {
    // A finger keeps Began for the frame it went down, and a finished one stays finished.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
    return;
  }
  const TouchPhase end =
      event.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
  if (touch->phase == TouchPhase::Began) {
    // Up in the frame it went down: it reads Began now and ends in the next frame.
    const bool deferred = std::any_of(deferredEnds_.begin(), deferredEnds_.end(),
                                      [&](auto& d) { return d.fingerId == event.fingerId; });
    if (!deferred) deferredEnds_.push_back({event.fingerId, end});
  } else if (touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) {
    touch->phase = end;
  }
}

void Input::FoldPrimary(const PointerEvent& event) {
  const bool isPrimary = primaryId_ == event.fingerId;
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      if (primaryId_) return;
      primaryId_ = event.fingerId;
      transitions_.push_back(event);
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
      transitions_.push_back(event);
      released_ = true;
      // Held only if it also went down in this frame.
      held_ = pressed_;
      position_ = event.position;
      return;
  }
}

}  // namespace swish
