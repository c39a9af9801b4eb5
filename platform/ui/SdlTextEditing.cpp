/*
 * Carries editing keys from SDL events into Input as characters, and switches SDL's text input to
 * the state the Canvas wants.
 */
#include "platform/ui/SdlTextEditing.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace swish {

void FeedSdlEditingKey(const SDL_Event& event, Input& input) {
  if (event.type != SDL_KEYDOWN) return;
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      input.PushText("\b");
      return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      input.PushText("\n");
      return;
    default:
      return;
  }
}

void SyncSdlTextInput(const Canvas& canvas) {
  const bool wanted = canvas.WantsTextInput();
  // SDL is called only when the state differs, so a call every frame leaves running text input
  // alone.
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace swish
