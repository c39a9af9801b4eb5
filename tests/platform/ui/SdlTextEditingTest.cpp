/*
 * Feeds hand-made SDL key events to FeedSdlEditingKey and checks the typed text that the Input
 * then reports, including which events add nothing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/SdlTextEditing.h"

namespace swish::testing {
namespace {

SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

TEST(SdlTextEditing, BackspaceAndReturnArriveAsTheFieldsEditingCharacters) {
  Input input;
  FeedSdlEditingKey(Key(SDL_KEYDOWN, SDLK_BACKSPACE), input);
  FeedSdlEditingKey(Key(SDL_KEYUP, SDLK_BACKSPACE), input);  // releases type nothing
  FeedSdlEditingKey(Key(SDL_KEYDOWN, SDLK_a), input);        // letters come as SDL_TEXTINPUT
  FeedSdlEditingKey(Key(SDL_KEYDOWN, SDLK_RETURN), input);
  FeedSdlEditingKey(Key(SDL_KEYDOWN, SDLK_KP_ENTER), input);
  // Keys are fed before BeginFrame and the text is read after it, as part of that frame.
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), "\b\n\n");
}

}  // namespace
}  // namespace swish::testing
