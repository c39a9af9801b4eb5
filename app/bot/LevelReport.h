#pragma once
// LevelReport: one line for every level that ends (its number, kind, environment, result,
// score and the coins after it) and a summary at the end of the run, as the headless host
// prints them:
//
//   level 3 duel environment 1: passed, score 1200, coins 300
//   levels: 9 played, 9 passed, 0 lost, 0 left; next level 10, coins 1045, best score 1500
//
// A level is "left" when the player goes back to the menu from a knock-down, or the run ends
// while it is played.
#include <cstdio>
#include <optional>
#include <string>

namespace swish {

class LevelEvents;
class Scene;
class ScreenReader;

class LevelReport {
 public:
  // `out` null: the levels are counted, nothing is printed.
  explicit LevelReport(std::FILE* out) : out_(out) {}

  // After each frame, with the frame's events.
  void AfterFrame(Scene& scene, ScreenReader& screen, const LevelEvents& events);
  // The summary line (a level still being played is counted as left).
  void Finish(Scene& scene);

  // Levels that have ended (passed, lost or left).
  int ended() const { return passed_ + lost_ + left_; }
  int played() const { return played_; }
  int passed() const { return passed_; }
  int lost() const { return lost_; }

 private:
  struct OpenLevel {
    int level;
    bool duel;
    int environment;
  };
  void Close(Scene& scene, const char* result);

  std::FILE* out_;
  std::optional<OpenLevel> open_;
  int played_ = 0, passed_ = 0, lost_ = 0, left_ = 0;
};

}  // namespace swish
