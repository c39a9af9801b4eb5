#pragma once
// The desktop host's side of text editing: SDL's text input follows the Canvas (on while an
// input field has the focus, so that IMEs and on-screen keyboards appear), and the editing
// keys reach the field as the characters InputField reads: Backspace as "\b", Return as "\n".
// Compiled into the window library, beside the SDL input feed.
union SDL_Event;

namespace swish {

class Canvas;
class Input;

// Pushes Backspace and Return (main and keypad) into `input` as typed text; other events are
// of no concern here (FeedSdlEvent takes the pointer and the typed characters).
void FeedSdlEditingKey(const SDL_Event& event, Input& input);

// Starts or stops SDL's text input to match Canvas::WantsTextInput; call once a frame.
void SyncSdlTextInput(const Canvas& canvas);

}  // namespace swish
