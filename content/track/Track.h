#pragma once
// The track as the level designer sets it up: the five environments with their ground sets,
// the blocker pair, the number of segments, and the fog, handed to the match controller's level
// build. The level build itself (game/flow/GameManagerLevelBuild.cpp) lays them out.
#include "content/track/Basket.h"
#include "game/flow/GameManager.h"

namespace swish {

struct TrackOptions {
  // Fits the throw's sensors on every basket's sensor volumes as the basket is built.
  BasketSensorFitter fitBasketSensors;
};

// Fills the level-build fields of `setup` (and `setup.cam` from the scene's main camera, when
// there is one), and sets the scene's fog.
void SetUpTrack(Scene& scene, GameManager::Setup& setup, const TrackOptions& options);

// The fog: none in the first 30 m, all fog at 170 m, in the colour the level build sets.
inline constexpr float kFogStart = 30.0f;
inline constexpr float kFogEnd = 170.0f;

}  // namespace swish
