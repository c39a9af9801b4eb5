// How often the player wins a race, by level: 200 seeded races each in the game's own scene, the
// rivals throwing through real physics at the real baskets and sensors, against a scripted player
// who scores every throw it makes: at a good player's pace, and at a casual one that takes a
// second longer over each throw. Reported as counters: the share of races won, the share lost to
// a knock-down by a rival's ball, the player's finishing time, and the mean time at which a rival
// finished the races a rival won.
//
//   build/bench/bench_race_odds --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/ServiceSet.h"
#include "content/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/opponents/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/progress/DataManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace swish {
namespace {

constexpr int kRaces = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kLongestRace = 90.0;  // game seconds; a race that runs longer counts as lost

// The player's side of a race: a good player's hold for the basket `distance` metres down the
// track, found from the throw's law (after a hold of T seconds the ball leaves at
// (0, 12 T Power, 9 T Power)) so that the ball drops through the aim point; and the flight.
struct Throw {
  double hold, flight;
};
Throw GoodThrow(float distance, float power, float gravity) {
  constexpr double kThrowPoint = 2.2, kAimPoint = 3.05;
  const double climb = kAimPoint - kThrowPoint;
  // z = 9 T P t = D and y = 12 T P t - g t^2 / 2 = climb give T from D.
  const double a = 12.0 * distance / 9.0 - climb;
  const double vz = std::sqrt(gravity * distance * distance / (2.0 * a));
  const double hold = vz / (9.0 * power);
  return {hold, distance / vz};
}

// A good player's rhythm: a moment to look once the figure stands, the hold, the half second
// before the ball leaves, the flight; then the half second the figure takes to move on.
constexpr double kReaction = 0.3;
constexpr double kLaunchAfterRelease = 0.5;
constexpr double kMoveOnAfterScore = 0.5;

struct Outcome {
  bool won = false;
  bool knockedDown = false;     // by a rival's ball
  double playerFinished = 0.0;  // game seconds into the race of the player's fourth score
  double rivalFinished = 0.0;   // game seconds into the race, when a rival won it
};

struct Pace {
  double scoreAt[4];  // game seconds into the race at which each of the four throws drops in
};

// When each of the player's four throws drops through its basket, `extra` seconds slower than a
// good player over each.
Pace PlayerPace(float power, float gravity, double extra) {
  Pace pace{};
  double ready = kReaction;
  for (int n = 0; n < 4; ++n) {
    const Throw t = GoodThrow(6.0f + 1.5f * float(n), power, gravity);
    pace.scoreAt[n] = ready + extra + t.hold + kLaunchAfterRelease + t.flight;
    ready = pace.scoreAt[n] + kMoveOnAfterScore + kReaction;
  }
  return pace;
}

Outcome PlayRace(ServiceSet& services, int level, double extra, std::uint64_t seed) {
  GameManager::ResetStatics();
  EnemyController::ResetStatics();
  Scene scene(services.services());
  BuildGameScene(scene);
  DataManager& data = *scene.FindWithTag("datamanager")->GetComponent<DataManager>();
  data.SetLevel(level);
  data.SetVersusMode(0);
  data.SetSubLevelPassedCount(0);
  scene.Start();
  scene.Frame(kFrame);
  GameManager& manager = *scene.FindWithTag("gamemanager")->GetComponent<GameManager>();
  PlayerController& player = *manager.setup.playerController;
  const float gravity = -PhysicsWorld::Of(scene).Gravity().y;

  Random::Seed(seed);
  manager.GoToMenuUI();  // built again: the rivals now take the level just built as theirs
  const double start = scene.time().GameTime();
  manager.StartGame();

  const Pace pace = PlayerPace(player.setup.Power, gravity, extra);

  int scored = 0;
  // A knock-down ends the race for the player too: it freezes the game until revived.
  while (GameManager::gameStarted && !GameManager::isPaused &&
         scene.time().GameTime() - start < kLongestRace) {
    scene.Frame(kFrame);
    const double now = scene.time().GameTime() - start;
    if (scored < 4 && now >= pace.scoreAt[scored]) {
      player.FirstCollided();
      player.SecondCollided();
      player.CheckIfBothCollided();
      ++scored;
    }
  }
  Outcome outcome;
  outcome.knockedDown = GameManager::isPaused;
  outcome.won = data.GetLvl() == level + 1;
  outcome.playerFinished = pace.scoreAt[3];
  if (!outcome.won && !outcome.knockedDown) outcome.rivalFinished = scene.time().GameTime() - start;
  GameManager::ResetStatics();
  EnemyController::ResetStatics();
  return outcome;
}

void BM_PlayerWinsARace(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const double extra = static_cast<double>(state.range(1));  // seconds more over each throw
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("swishline-race-odds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  int won = 0, knockedDown = 0;
  double rivalTime = 0.0, playerTime = 0.0;
  {
    ServiceSet services(dir.string());
    for (auto _ : state)
      for (int race = 0; race < kRaces; ++race) {
        const Outcome o =
            PlayRace(services, level, extra, 1000u * std::uint64_t(level) + std::uint64_t(race));
        won += o.won;
        knockedDown += o.knockedDown;
        rivalTime += o.rivalFinished;
        playerTime = o.playerFinished;
      }
  }
  std::filesystem::remove_all(dir);
  state.counters["races"] = kRaces;
  state.counters["won"] = double(won) / kRaces;
  state.counters["player_finish_s"] = playerTime;
  state.counters["knocked_down"] = double(knockedDown) / kRaces;
  const int rivalsWon = kRaces - won - knockedDown;
  state.counters["rival_finish_s"] = rivalsWon > 0 ? rivalTime / rivalsWon : 0.0;
}
BENCHMARK(BM_PlayerWinsARace)
    ->ArgsProduct({{1, 4, 7, 8}, {0, 1}})
    ->ArgNames({"level", "slower_s"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace swish
