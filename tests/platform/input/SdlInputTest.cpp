/*
 * Feeds hand-made SDL events through FeedSdlEvent into an Input and checks what the next frame
 * reads. Mouse places come in window units and finger places as fractions of the window, and both
 * must end up in the pixels of the drawable. As elsewhere with Input, nothing can be read before
 * BeginFrame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace swish::testing {
namespace {

// `which` tells a real mouse from one that SDL makes up from touches; the default 0 is a real one.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// x and y run from 0 to 1 across the window. The default touch id is an ordinary device, not the
// one SDL uses for touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Each test gets a fresh Input. The two scales differ on purpose: the mouse is multiplied by 2, so
// 100 becomes 200, while a finger is multiplied by the drawable's size.
struct SdlFeed : ::testing::Test {
  void Feed(const SDL_Event& e) { FeedSdlEvent(e, input, kWindowToPixels, kDrawable); }
  static constexpr Vec2 kWindowToPixels{2.0f, 2.0f};  // a high-density screen
  static constexpr Vec2 kDrawable{1080.0f, 1920.0f};
  Input input;
};

TEST_F(SdlFeed, LeftMouseButtonDrivesThePrimaryInDrawablePixels) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
  input.BeginFrame();
  EXPECT_TRUE(input.PointerPressed());
  EXPECT_EQ(input.PointerPosition(), Vec2(200, 400));

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 110;
  motion.motion.y = 220;
  Feed(motion);
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 110, 220));
  input.BeginFrame();
  EXPECT_TRUE(input.PointerReleased());
  EXPECT_EQ(input.PointerPosition(), Vec2(220, 440));
}

// SDL can report a touch as a mouse event too, and a mouse click as a touch. Taking both would
// count one press twice, so the made-up copy is dropped in either direction.
TEST_F(SdlFeed, OtherButtonsAndTouchMadeMouseEventsAreIgnored) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Feed(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  input.BeginFrame();
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_TRUE(input.Touches().empty());
}

TEST_F(SdlFeed, FingersBecomeTouchesScaledToTheDrawable) {
  Feed(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.25f));
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].fingerId, 4);
  // 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
  EXPECT_EQ(input.Touches()[0].position, Vec2(540, 480));
  EXPECT_TRUE(input.PointerPressed()) << "the first finger is the primary pointer";

  Feed(Finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f));
  input.BeginFrame();
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);

  Feed(Finger(SDL_FINGERUP, 4, 0.5f, 0.5f));
  input.BeginFrame();
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input.PointerReleased());
}

// Input keeps a negative id for the mouse, so a finger id such as -5 has to be turned into one
// from 0 up before it is pushed.
TEST_F(SdlFeed, NegativeFingerIdsAreNotMistakenForTheMouse) {
  Feed(Finger(SDL_FINGERDOWN, -5, 0.1f, 0.1f));
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_GE(input.Touches()[0].fingerId, 0);
}

TEST_F(SdlFeed, TextInputIsTyped) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds its text in a small fixed array, so only a short string may be copied in here.
  std::strcpy(e.text.text, "ä");
  Feed(e);
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), "ä");
}

}  // namespace
}  // namespace swish::testing
