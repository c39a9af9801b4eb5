#pragma once
// The page's side of text editing: a canvas opens no on-screen keyboard, so a hidden HTML input
// stands in for the focused input field (WebTextEditing.js). It takes the focus, and so the
// phone's keyboard, while a field has it, and gives both up after. It holds the field's text;
// whatever the player does to it there (typing, a composition, an emoji, a deletion, a
// correction in the middle) reaches the field as the typed text InputField reads: "\b" for each
// code point removed from the end, then what was added, and "\n" for Return. A key typed there
// never reaches SDL, which would type it a second time.
namespace swish {

class Canvas;
class Input;

// Call once a frame, after the scene's frame: focuses or frees the page's input to match the
// Canvas's focused field, gives it the field's text, and queues what was typed into `input`.
// A null `input` (a recording plays) never takes the focus.
void SyncWebTextInput(const Canvas& canvas, Input* input);

}  // namespace swish
