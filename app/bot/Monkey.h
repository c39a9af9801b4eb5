#pragma once
// Monkey: random input over every screen, seeded, for finding what breaks. It starts `events`
// gestures, one or two a frame and overlapping as fingers do: taps, holds, drags, stray
// releases, two- and three-finger touches with cancels, and text typed into the name field
// (editing keys and invalid bytes included). Half of its taps land on a control that is up, so
// that it gets through the screens and plays levels; the rest land anywhere. It draws from a
// generator of its own, so the game's random draws are the same as without it.
#include <cstdint>
#include <vector>

#include "app/bot/ScreenReader.h"
#include "platform/input/Input.h"
#include "platform/services/RandomStream.h"

namespace swish {

class Scene;

class Monkey : public InputSource {
 public:
  Monkey(Scene& scene, std::uint64_t seed, long long events);

  void Feed(Input& input) override;

  // Every gesture has been started and has ended.
  bool Finished() const { return started_ >= events_ && gestures_.empty(); }
  long long started() const { return started_; }

 private:
  // One finger's planned path: down at the first point, moves, then up (or cancel) at the last.
  struct Gesture {
    std::int64_t finger;
    std::vector<Vec2> path;  // one point a frame
    std::size_t at = 0;
    bool cancel = false;
  };
  // False when every finger is busy and nothing could start.
  bool StartOne(Input& input);
  Vec2 AnyPoint();
  Vec2 TapPoint();
  std::int64_t FreeFinger();
  Gesture Plan(std::int64_t finger, Vec2 from, int frames, bool drag);
  // A hold or a drag from anywhere, fewestFrames to 60 frames long.
  Gesture AnyGesture(std::int64_t finger, int fewestFrames);
  void TypeText(Input& input);
  int Between(int a, int b);  // a to b, both included

  ScreenReader screen_;
  RandomStream random_;
  long long events_;
  long long started_ = 0;
  std::vector<Gesture> gestures_;
};

}  // namespace swish
