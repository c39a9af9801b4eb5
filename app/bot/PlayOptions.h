#pragma once
// The options of the bot, the monkey and recordings, as both hosts take them:
//   --autoplay        the bot plays
//   --skill S         the bot's skill, 0 to 1 (default 1)
//   --record FILE     keep the run's seed and input in FILE
//   --replay FILE     play a recorded run again, input and seed from FILE
//   --monkey N        N random input gestures, with the game's invariants checked every frame
//   --levels N        stop once N levels have ended and the menu is up again
//   --knock-down-at T,...  strike the figure T seconds of game time into a level, once for each
//                     T, as a scene binding of the knock-down would (for tests)
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace swish {

struct PlayOptions {
  bool autoplay = false;
  std::optional<double> skill;
  std::string record;
  std::string replay;
  std::optional<long long> monkey;
  std::optional<int> levels;
  std::vector<double> knockDownAt;  // in the order they fall due
};

// The options that take numbers, as typed: the host's command line checks and converts them
// (a library's conversion would take "nan" and drop the empty entry of "1,,2").
struct PlayOptionTexts {
  std::string skill;
  std::string knockDownAt;
};

// Adds the options to the host's command line.
void AddPlayOptions(CLI::App& cli, PlayOptions& options, PlayOptionTexts& texts);

// Why the options cannot go together ("--replay plays recorded input: leave out --autoplay"),
// or empty. `seedGiven`: --seed is on the command line too.
std::string PlayOptionsConflict(const PlayOptions& options, bool seedGiven);

}  // namespace swish
