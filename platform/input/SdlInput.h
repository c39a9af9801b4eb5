#pragma once
// The desktop host's input feed: turns SDL's mouse, finger and text events into Input events.
// Compiled into the window library; everything else sees only this declaration.
#include "platform/scene/Math.h"

union SDL_Event;

namespace swish {

class Input;

// Pushes what `event` means for the pointer, the touches or the typed text into `input`, in
// pixels of the drawable. `windowToPixels` scales SDL's window coordinates (mouse events) to
// drawable pixels (above 1 on high-density screens); `drawableSize` is the drawable in pixels,
// which SDL's normalised finger positions are scaled by. Events of no concern are ignored, and
// so are the mouse events SDL makes up from touches and the touches it makes up from the mouse,
// which would otherwise press the primary pointer twice.
void FeedSdlEvent(const SDL_Event& event, Input& input, Vec2 windowToPixels, Vec2 drawableSize);

}  // namespace swish
