/*
 * Pushes pointer events and text into an Input and checks what a frame reads from them. Pushed
 * events wait until BeginFrame, which turns them into the state of one frame: the primary pointer,
 * the touches, the primary's transitions and the typed text. The primary is the mouse or finger
 * that went down while no other was primary, and it keeps that role until it comes up or is
 * cancelled. The later tests feed the same Input from a script, through a scene or by small
 * helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

using Kind = PointerEvent::Kind;
// The mouse shares the id field with the fingers, so fingers have to use ids from 0 up.
constexpr std::int64_t kMouse = -1;

PointerEvent Ev(Kind kind, std::int64_t finger = kMouse, Vec2 position = {0, 0}) {
  return {kind, finger, position};
}

// The primary pointer as one frame reads it: "H" held, "P" pressed, "R" released, "-" not.
std::string Read(const Input& input) {
  // The three letters are independent: a press and a release within one frame read "HPR".
  std::string s;
  s += input.PointerHeld() ? 'H' : '-';
  s += input.PointerPressed() ? 'P' : '-';
  s += input.PointerReleased() ? 'R' : '-';
  return s;
}

// `frames` and `expected` are walked with one index, so they need the same length. An empty list
// of events is a frame in which nothing arrives.
struct PrimaryCase {
  const char* name;
  std::vector<std::vector<PointerEvent>> frames;  // the events that arrive before each frame
  std::vector<std::string> expected;              // what each frame reads
};

class PrimaryPointer : public ::testing::TestWithParam<PrimaryCase> {};

TEST_P(PrimaryPointer, ReadsAsExpectedFrameByFrame) {
  const PrimaryCase& c = GetParam();
  Input input;
  for (std::size_t f = 0; f < c.frames.size(); ++f) {
    // All events of the frame are pushed before BeginFrame; pushed after it, they would count for
    // the next frame.
    for (const PointerEvent& e : c.frames[f]) input.Push(e);
    input.BeginFrame();
    EXPECT_EQ(Read(input), c.expected[f]) << "frame " << f;
  }
}

// A down makes its frame read held and pressed even when the up follows in the same frame, so a
// quick tap is not lost: "HPR", then "---". An up and a new down in one frame also read "HPR", but
// the frame after is "H--" as the pointer is still down. While a finger is primary, other fingers
// and the mouse change nothing, and a second finger still down does not inherit the role when the
// first lifts: it reads "---" after "--R". The names become test names, so they hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Frames, PrimaryPointer,
    ::testing::Values(
        PrimaryCase{"MouseHeldThenReleased",
                    {{Ev(Kind::Down)}, {}, {Ev(Kind::Up)}, {}},
                    {"HP-", "H--", "--R", "---"}},
        PrimaryCase{
            "PressAndReleaseInOneFrame", {{Ev(Kind::Down), Ev(Kind::Up)}, {}}, {"HPR", "---"}},
        PrimaryCase{"ReleaseAndPressAgainInOneFrame",
                    {{Ev(Kind::Down)}, {Ev(Kind::Up), Ev(Kind::Down)}, {}},
                    {"HP-", "HPR", "H--"}},
        PrimaryCase{"FirstFingerIsPrimary",
                    {{Ev(Kind::Down, 0)}, {Ev(Kind::Move, 0)}, {Ev(Kind::Up, 0)}, {}},
                    {"HP-", "H--", "--R", "---"}},
        PrimaryCase{
            "SecondFingerNeitherTakesOverNorReleases",
            {{Ev(Kind::Down, 0)}, {Ev(Kind::Down, 1)}, {Ev(Kind::Up, 0)}, {Ev(Kind::Up, 1)}},
            {"HP-", "H--", "--R", "---"}},
        PrimaryCase{"FingerDownAfterThePrimaryCameUpIsTheNewPrimary",
                    {{Ev(Kind::Down, 0)}, {Ev(Kind::Up, 0), Ev(Kind::Down, 5)}, {Ev(Kind::Up, 5)}},
                    {"HP-", "HPR", "--R"}},
        PrimaryCase{"MouseIgnoredWhileAFingerIsPrimary",
                    {{Ev(Kind::Down, 0)}, {Ev(Kind::Down)}, {Ev(Kind::Up)}, {Ev(Kind::Up, 0)}},
                    {"HP-", "H--", "H--", "--R"}},
        PrimaryCase{"CancelledFingerIsReleased",
                    {{Ev(Kind::Down, 0)}, {Ev(Kind::Cancel, 0)}, {}},
                    {"HP-", "--R", "---"}},
        PrimaryCase{"UpWithoutDownIsNothing", {{Ev(Kind::Up)}, {Ev(Kind::Up, 3)}}, {"---", "---"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Input, PointerPositionFollowsThePrimaryAndTheHoveringMouse) {
  Input input;
  input.Push(Ev(Kind::Move, kMouse, {10, 20}));  // hovering
  input.BeginFrame();
  EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));

  input.Push(Ev(Kind::Down, 0, {100, 200}));
  input.Push(Ev(Kind::Move, kMouse, {1, 1}));  // not the primary now
  input.Push(Ev(Kind::Down, 1, {300, 300}));   // nor is a second finger
  input.BeginFrame();
  EXPECT_EQ(input.PointerPosition(), Vec2(100, 200));

  // The up brings a place of its own, which the pointer takes over without a move before it.
  input.Push(Ev(Kind::Up, 0, {110, 210}));
  input.BeginFrame();
  EXPECT_EQ(input.PointerPosition(), Vec2(110, 210));
}

TEST(Input, TouchesGoThroughTheirPhasesAndLeaveTheFrameAfterTheyEnd) {
  Input input;
  // A finger that is not in the list fails the test; the phase returned then only gives the lambda
  // a value.
  auto phaseOf = [&](std::int64_t finger) {
    for (const Touch& t : input.Touches())
      if (t.fingerId == finger) return t.phase;
    ADD_FAILURE() << "no touch " << finger;
    return TouchPhase::Canceled;
  };

  input.Push(Ev(Kind::Down, 7, {5, 5}));
  input.Push(Ev(Kind::Move, 7, {6, 6}));  // moving in the frame it went down keeps Began
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(phaseOf(7), TouchPhase::Began);
  // The phase stays Began but the position is already the newest one.
  EXPECT_EQ(input.Touches()[0].position, Vec2(6, 6));

  // A frame without events still moves the phase on, from Began to Stationary.
  input.BeginFrame();
  EXPECT_EQ(phaseOf(7), TouchPhase::Stationary);

  input.Push(Ev(Kind::Move, 7, {9, 9}));
  input.Push(Ev(Kind::Down, 8, {50, 50}));
  input.BeginFrame();
  EXPECT_EQ(phaseOf(7), TouchPhase::Moved);
  EXPECT_EQ(phaseOf(8), TouchPhase::Began);
  EXPECT_EQ(input.Touches()[0].fingerId, 7) << "touches keep the order they went down in";

  input.Push(Ev(Kind::Up, 7, {9, 9}));
  input.Push(Ev(Kind::Cancel, 8, {50, 50}));
  input.BeginFrame();
  EXPECT_EQ(phaseOf(7), TouchPhase::Ended);
  EXPECT_EQ(phaseOf(8), TouchPhase::Canceled);

  // An ended or cancelled touch is seen for one frame, so that its end can be read, and then
  // dropped.
  input.BeginFrame();
  EXPECT_TRUE(input.Touches().empty());
}

// A touch shows one phase per frame, so when it begins and ends within one frame, the end is put
// off to the next. Finger 2 reads Began, then Ended or Canceled, then is gone. Finger 3 is down
// again after its up, so it has no end to report: Began, then Stationary, and it stays in the
// list.
TEST(Input, TouchDownAndUpInOneFrameReadsBeganThenEndsInTheNextFrame) {
  for (Kind end : {Kind::Up, Kind::Cancel}) {
    Input input;
    input.Push(Ev(Kind::Down, 2));
    input.Push(Ev(end, 2));
    input.Push(Ev(Kind::Down, 3));  // down, up and down again: one touch, just begun
    input.Push(Ev(Kind::Up, 3));
    input.Push(Ev(Kind::Down, 3));
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, end == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 3);
  }
}

TEST(Input, PointerTransitionsKeepTheOrderAndPlaceOfThePrimarysDownsAndUps) {
  Input input;
  input.Push(Ev(Kind::Down, 0, {1, 1}));
  input.BeginFrame();
  input.Push(Ev(Kind::Down, 1, {9, 9}));  // not the primary: not in the list
  // Finger 1 is already down, yet the next primary is finger 5, because only a new down can take
  // the role.
  input.Push(Ev(Kind::Up, 0, {2, 2}));
  input.Push(Ev(Kind::Down, 5, {3, 3}));
  input.BeginFrame();
  // Writes each transition as letter, finger and x, so "U0@2" is finger 0 coming up at x = 2.
  auto seen = [&] {
    std::string s;
    for (const PointerEvent& e : input.PointerTransitions())
      s += (e.kind == Kind::Down ? "D"
            : e.kind == Kind::Up ? "U"
                                 : "C") +
           std::to_string(e.fingerId) + "@" + std::to_string(static_cast<int>(e.position.x)) + " ";
    return s;
  };
  EXPECT_EQ(seen(), "U0@2 D5@3 ");
  EXPECT_EQ(Read(input), "HPR");
  // A move is not a transition and leaves no entry. The cancel frees the role, so the mouse going
  // down later in the same frame becomes the primary and both of its events are listed.
  input.Push(Ev(Kind::Move, 5, {4, 4}));
  input.Push(Ev(Kind::Cancel, 5, {4, 4}));
  input.Push(Ev(Kind::Down, kMouse, {6, 6}));
  input.Push(Ev(Kind::Up, kMouse, {7, 7}));
  input.BeginFrame();
  EXPECT_EQ(seen(), "C5@4 D-1@6 U-1@7 ");
  // The list covers one frame only and is empty again after a frame without events.
  input.BeginFrame();
  EXPECT_EQ(seen(), "");
}

TEST(Input, MouseIsNotATouch) {
  Input input;
  input.Push(Ev(Kind::Down));
  input.BeginFrame();
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_TRUE(input.Touches().empty());
}

TEST(Input, TypedTextLastsOneFrame) {
  Input input;
  // Pieces that arrive before the same frame are joined in order.
  input.PushText("Jo");
  input.PushText("é");
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), "Joé");
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), "");
}

TEST(Input, OfFindsOrAddsTheScenesInput) {
  // A second call has to return the same object; otherwise events pushed into one Input would not
  // reach code that reads the other.
  SceneFixture fx;
  Input& input = Input::Of(fx.scene);
  EXPECT_EQ(&Input::Of(fx.scene), &input);
  EXPECT_EQ(fx.scene.GetSystem<Input>(), &input);
}

TEST(InputScript, FeedsItsPlanFrameByFrameThroughTheScene) {
  SceneFixture fx;
  Input& input = Input::Of(fx.scene);
  InputScript script;
  // The first argument is the frame, counted from 0, and the last the finger, which is the mouse
  // when left out. Frame 0 has no event and reads "---"; in frame 4 the mouse comes up and finger
  // 3 goes down, which gives "HPR".
  script.Down(1, {10, 10}).Move(2, {20, 20}).Up(4, {30, 30}).Down(4, {40, 40}, 3);
  input.AddSource(script);
  fx.scene.Start();

  std::vector<std::string> seen;
  for (int frame = 0; frame < 6; ++frame) {
    fx.Step();
    seen.push_back(Read(input));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"---", "HP-", "H--", "H--", "HPR", "H--"}))
      << "finger 3 goes down after the mouse came up in frame 4, and becomes the primary";
  EXPECT_EQ(input.PointerPosition(), Vec2(40, 40));
  EXPECT_TRUE(script.Finished());

  // The up is planned for the script's very next frame and would release finger 3 if the script
  // were still asked, so a pointer that stays held proves the removal.
  input.RemoveSource(script);
  script.Up(script.NextFrame(), {0, 0}, 3);
  fx.Step();
  EXPECT_TRUE(input.PointerHeld()) << "a removed script feeds nothing";
}

TEST(InputScript, HelpersQueueForTheNextFrame) {
  Input input;
  // The press and the move are both queued for one frame, which reads the press and the position
  // of the later move.
  Press(input, {1, 2});
  MoveTo(input, {3, 4});
  input.BeginFrame();
  EXPECT_EQ(Read(input), "HP-");
  EXPECT_EQ(input.PointerPosition(), Vec2(3, 4));
  Release(input, {5, 6});
  input.BeginFrame();
  EXPECT_EQ(Read(input), "--R");
}

}  // namespace
}  // namespace swish::testing
