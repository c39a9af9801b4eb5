#pragma once
// Bot: plays the game as a player would, through the pointer only. Each frame it looks at what
// is up (ScreenReader) and, when its hands are free, does what that screen asks: start, the
// tutorial, continue, unlock, revive after a knock-down, back to the menu after a loss. At the
// menu it now and then types a name, switches haptics, or visits a shop and taps its items
// (what it cannot afford stays unbought). In a level it holds on the play area, watches the
// preview arc grow, and lets go when the arc comes down through the basket ahead (ThrowAim).
//
// The skill (0 to 1) blurs its judgement: each throw aims off along the track by a random
// amount that is nil at skill 1, a hand's breadth at 0.8 and metres at 0, so a low skill misses
// and loses.
// It draws from a generator of its own, so that the game's random draws are the same as they
// would be without it, and a replay of its input plays the same game.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/bot/ScreenReader.h"
#include "app/bot/ThrowAim.h"
#include "platform/input/Input.h"
#include "platform/services/RandomStream.h"

namespace swish {

class Scene;

class Bot : public InputSource {
 public:
  Bot(Scene& scene, std::uint64_t seed, double skill);

  void Feed(Input& input) override;

 private:
  // A step of what the bot is doing, one event or a pause, in frames from now.
  struct Planned {
    int frame;
    std::optional<PointerEvent> event;
    std::string text;
  };
  void Plan(int inFrames, PointerEvent event);
  void PlanText(int inFrames, std::string text);
  // Down, held for a few frames, up: one tap at the control's centre.
  void Tap(const Control& control);
  // Looks at the screen and starts what it asks for; false when there is nothing to do.
  bool Decide();
  bool AtMenu();
  bool InShop(Panel shop);
  bool InLevel(Input& input);
  void Throw(Input& input);
  int Between(int a, int b);  // a to b, both included

  Scene& scene_;
  ScreenReader screen_;
  ThrowAim aim_;
  RandomStream random_;
  double skill_;
  long long frame_ = 0;
  std::deque<Planned> planned_;  // in frame order
  int busyUntil_ = 0;            // no new decision before this frame
  PanelSet lastPanels_;
  long long panelsSince_ = 0;  // frame the panels last changed

  // Menu visits and what the bot does on them.
  int menuVisits_ = 0;
  bool menuDone_ = false;  // this visit's errands are run; next is the start control
  int errand_ = 0;
  int shopTaps_ = 0;
  bool namedOnce_ = false;
  bool revived_ = false;  // got up from a knock-down in this level

  // The throw in hand.
  bool holding_ = false;
  Vec2 holdAt_;
  int holdFrames_ = 0;
  float missBy_ = 0.0f;
  long long releasedAt_ = -1000;
  bool ballFlying_ = false;  // one of our balls is up and moving
  std::unordered_map<const GameObject*, Vec3> lastBalls_;
  Vec3 lastPlayer_;
  long long playerStillSince_ = 0;
};

}  // namespace swish
