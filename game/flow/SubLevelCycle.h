#pragma once
// The sub-level cycle through an environment: two races, then the duel that completes it and
// moves the player on to the next of the five environments. Where a passed level leaves the
// cycle is worked out here once, when the level ends, and saved with the rest of its progress.
namespace swish::sub_level_cycle {

inline constexpr int kDuelSubLevel = 2;  // passing this one makes the next level the duel
inline constexpr int kLastSubLevel = 3;  // the duel: passing it completes the environment
inline constexpr int kEnvironmentCount = 5;

// The environment after `number`, 5 wrapping to 1.
constexpr int NextEnvironment(int number) { return number >= kEnvironmentCount ? 1 : number + 1; }

struct AfterPass {
  int passedCount;    // levels passed in this environment, the one just passed included: 1 to 3
  bool duelNext;      // the next level is the environment's duel
  int exteriorIndex;  // environment of the levels that follow
};

// `passedCount` levels had been passed in environment `exteriorIndex`; one more is.
constexpr AfterPass Pass(int passedCount, int exteriorIndex) {
  int count = passedCount + 1;
  if (count > kLastSubLevel) count = 1;
  return {count, count == kDuelSubLevel,
          count == kLastSubLevel ? NextEnvironment(exteriorIndex) : exteriorIndex};
}

}  // namespace swish::sub_level_cycle
