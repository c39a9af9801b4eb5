#include "app/bot/Monkey.h"

#include <algorithm>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace swish {

namespace {

constexpr int kMaxFingers = 5;  // finger ids 0..4, and the mouse (-1)

// Text a player, a paste or a broken keyboard may send: letters, emoji, editing keys, control
// characters, invalid UTF-8.
const char* const kTexts[] = {"a",        "Zoe",   "\b", "\n",   "\xF0\x9F\x8F\x80",
                              "\xC3",     "\r",    "  ", "\x7f", "0123456789abcdefghij",
                              "\xFF\xFE", "\t\x01"};

}  // namespace

Monkey::Monkey(Scene& scene, std::uint64_t seed, long long events)
    : screen_(scene), random_(seed ^ 0x6d6f6e6b6579ull), events_(events) {}

int Monkey::Between(int a, int b) { return random_.Range(a, b + 1); }

Vec2 Monkey::AnyPoint() {
  const Vec2 size = screen_.ScreenSize();
  // Now and then a point just off the window, as a finger sliding off the glass gives.
  const float margin = Between(0, 19) == 0 ? 8.0f : 0.0f;
  // One draw a statement: the order of a call's arguments differs between compilers.
  const float x = random_.Range(-margin, size.x + margin);
  const float y = random_.Range(-margin, size.y + margin);
  return Vec2(x, y);
}

Vec2 Monkey::TapPoint() {
  if (Between(0, 1) == 0) {
    const std::vector<Control> controls = screen_.FindAll("");
    if (!controls.empty())
      return controls[static_cast<std::size_t>(Between(0, static_cast<int>(controls.size()) - 1))]
          .centre;
  }
  return AnyPoint();
}

std::int64_t Monkey::FreeFinger() {
  std::vector<std::int64_t> free;
  for (std::int64_t f = -1; f < kMaxFingers; ++f)
    if (std::none_of(gestures_.begin(), gestures_.end(),
                     [&](const Gesture& g) { return g.finger == f; }))
      free.push_back(f);
  if (free.empty()) return -2;
  return free[static_cast<std::size_t>(Between(0, static_cast<int>(free.size()) - 1))];
}

Monkey::Gesture Monkey::Plan(std::int64_t finger, Vec2 from, int frames, bool drag) {
  Gesture g{finger, {from}};
  const Vec2 to = drag ? AnyPoint() : from;
  for (int i = 1; i <= frames; ++i)
    g.path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  g.cancel = finger >= 0 && Between(0, 9) == 0;
  return g;
}

void Monkey::TypeText(Input& input) {
  std::string text;
  for (int n = Between(1, 3); n > 0; --n)
    text += kTexts[Between(0, static_cast<int>(std::size(kTexts)) - 1)];
  input.PushText(text);
}

bool Monkey::StartOne(Input& input) {
  const int kind = Between(0, 99);
  if (kind < 10) {
    TypeText(input);  // into the field when one has the focus, else it goes nowhere
    return true;
  }
  if (kind < 14) {
    // A release of a finger that is not down, or a move of one.
    const PointerEvent::Kind what =
        Between(0, 1) ? PointerEvent::Kind::Up : PointerEvent::Kind::Move;
    input.Push({what, Between(-1, kMaxFingers - 1), AnyPoint()});
    return true;
  }
  const std::int64_t finger = FreeFinger();
  if (finger < -1) return false;  // every finger is busy
  // Each draw in a statement of its own: compilers order a call's arguments differently, and
  // a seed must play the same on all of them.
  if (kind < 50) {
    const Vec2 from = TapPoint();
    gestures_.push_back(Plan(finger, from, Between(0, 6), false));  // a tap
  } else if (kind < 75) {
    const Vec2 from = AnyPoint();
    gestures_.push_back(Plan(finger, from, Between(10, 120), false));  // a hold
  } else if (kind < 90) {
    const Vec2 from = AnyPoint();
    gestures_.push_back(Plan(finger, from, Between(3, 45), true));  // a drag
  } else {
    // Two or three fingers at once.
    gestures_.push_back(AnyGesture(finger, 5));
    for (int extra = Between(1, 2); extra > 0; --extra)
      if (const std::int64_t other = FreeFinger(); other >= -1)
        gestures_.push_back(AnyGesture(other, 0));
  }
  return true;
}

Monkey::Gesture Monkey::AnyGesture(std::int64_t finger, int fewestFrames) {
  const Vec2 from = AnyPoint();
  const int frames = Between(fewestFrames, 60);
  return Plan(finger, from, frames, Between(0, 1) == 1);
}

void Monkey::Feed(Input& input) {
  // Gestures under way: down at the first point, a move each frame after, the lift at the last.
  for (Gesture& g : gestures_) {
    const Vec2 point = g.path[g.at];
    if (g.at == 0)
      input.Push({PointerEvent::Kind::Down, g.finger, point});
    else if (g.at + 1 < g.path.size() && point != g.path[g.at - 1])
      input.Push({PointerEvent::Kind::Move, g.finger, point});
    if (g.at + 1 == g.path.size())
      input.Push({g.cancel ? PointerEvent::Kind::Cancel : PointerEvent::Kind::Up, g.finger, point});
    ++g.at;
  }
  std::erase_if(gestures_, [](const Gesture& g) { return g.at >= g.path.size(); });

  // One or two new gestures a frame, as many as the fingers allow.
  for (int tries = Between(1, 2); tries > 0 && started_ < events_; --tries)
    if (StartOne(input)) ++started_;
}

}  // namespace swish
