// PlayerController: the coin row along its arc.
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/TrajectoryRenderer.h"

namespace swish {

namespace {
constexpr float kRowRise = 2.0f;           // the row starts this high over the last standing point
constexpr float kRowLift = 4.2f;           // the arc's upward speed per unit of the basket's height
constexpr std::size_t kPointsLeftOut = 9;  // of the 20 kept points: 11 coins, 0 to 1 s of flight
}  // namespace

void PlayerController::InitCoins() {
  // The row runs from the last standing point to the last basket; a track too short for them
  // has no place for it.
  constexpr auto kLast = static_cast<std::size_t>(GameManager::kLastRaceBasket);
  if (GameManager::currentBasketPositions.size() <= kLast ||
      GameManager::playerPositions.size() <= kLast)
    return;
  const Vec3 b = GameManager::currentBasketPositions[kLast];
  const Vec3 p = GameManager::playerPositions[kLast];
  const Vec3 v(b.x, b.y * kRowLift, b.z - p.z);
  const Vec3 o(p.x, p.y + kRowRise, p.z);
  setup.CoinSpawnTrajectory->ShowTrajectory(o, v);
  const auto& points = setup.CoinSpawnTrajectory->GetTrajectoryPoints();
  InstantiateCoins(std::vector<Vec3>(points.begin(), points.end()));
}

void PlayerController::InstantiateCoins(const std::vector<Vec3>& positionsArray) {
  for (std::size_t i = 0; i + kPointsLeftOut < positionsArray.size(); ++i)
    scene().Instantiate(setup.coinTemplate, positionsArray[i], IdentityRotation());
}

}  // namespace swish
