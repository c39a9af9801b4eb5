#pragma once
// Invariant: a rule of the game that holds after every frame, checked by the monkey's and the
// bot's runs. InvariantChecker runs a set of them and says which one broke first, and how.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/ScreenReader.h"

namespace swish {

class LevelEvents;
class Scene;

// What a check may look at after a frame.
struct FrameFacts {
  long long frame;
  Scene& scene;
  ScreenReader& screen;
  const LevelEvents& events;  // the analytics events of this frame
};

class Invariant {
 public:
  virtual ~Invariant() = default;
  // A few words naming the rule, for the report.
  virtual const char* Name() const = 0;
  // Empty while the rule holds; otherwise what broke.
  virtual std::string Check(const FrameFacts& facts) = 0;
};

class InvariantChecker {
 public:
  void Add(std::unique_ptr<Invariant> invariant) { invariants_.push_back(std::move(invariant)); }
  // Every rule, in the order added; the first that broke, as "name: what".
  std::optional<std::string> Check(const FrameFacts& facts);

 private:
  std::vector<std::unique_ptr<Invariant>> invariants_;
};

// The game's rules: coins, screens, a level never stuck, the knock-down pause, nothing left
// over from earlier levels.
void AddGameInvariants(InvariantChecker& checker);

}  // namespace swish
