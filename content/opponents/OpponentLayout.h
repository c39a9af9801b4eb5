#pragma once
// Where the opponents stand and throw from, in metres. Their lanes run beside the player's
// (x 0); they throw at the same baskets. A thrower aims from its own object and launches from
// its throw point; with the two heights tied as below, the aimed throw (k = 3.7) reaches the
// basket's aim point (3.05 m up) after exactly one second under the scene's gravity of 19.62.
#include <array>

namespace swish::opponents {

inline constexpr std::array<float, 4> kRaceLanes{-4.0f, -2.0f, 2.0f, 4.0f};
inline constexpr float kDuelLane = 2.5f;

// Throw point over the holder: a race opponent's hands, and the bigger boss's.
inline constexpr float kThrowPointHeight = 2.2f;
inline constexpr float kBossScale = 1.35f;
inline constexpr float kBossThrowPointHeight = 2.6f;

// The thrower object's height over the holder for a throw point at `throwPointHeight`: after
// one second of flight the ball is at throwPointHeight + 3.7 (3.05 - h) - 19.62 / 2, which is
// 3.05 for this h. About 0.17 m for a race opponent.
constexpr float ThrowerHeight(float throwPointHeight) {
  constexpr float kAimHeight = 3.05f, kAimedFactor = 3.7f, kHalfGravity = 9.81f;
  return (throwPointHeight - kAimHeight - kHalfGravity + kAimedFactor * kAimHeight) / kAimedFactor;
}

// Where the opponents' resting balls wait: under the floor at the start of their lane, out of
// sight, and not on the holder, which jumps along the track while a ball may still be flying.
inline constexpr float kBallRackDepth = -1.5f;
inline constexpr float kBallRackZ = -3.0f;

}  // namespace swish::opponents
