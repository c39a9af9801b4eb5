/*
 * Creates the four race opponents and the duel opponent, and collects references to them for the
 * rest of the scene. MakeOpponent gives each a holder, which carries the position and the
 * EnemyWrapperController, and under it a thrower with the EnemyController.
 */
#include "content/scene/SceneParts.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyWrapperController.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {

constexpr int kRaceOpponents = 4;
constexpr float kTrackSpacing = 2.0f;  // metres between parallel tracks, across x

// Plain pointers to what the scene has created, used only while building; BuildOpponents turns
// them into Refs.
struct Opponent {
  GameObject* wrapperObject;
  EnemyWrapperController* wrapper;
  GameObject* thrower;
};

Opponent MakeOpponent(Scene& scene, const std::string& name, const Vec3& position) {
  GameObject& holder = scene.CreateGameObject(name + "Wrapper");
  holder.transform().SetPosition(position);
  auto& wrapper = holder.AddComponent<EnemyWrapperController>();
  GameObject& thrower = scene.CreateGameObject(name, &holder.transform());
  thrower.AddComponent<EnemyController>();
  return {&holder, &wrapper, &thrower};
}

}  // namespace

OpponentsPart BuildOpponents(Scene& scene) {
  OpponentsPart part;
  // For i = 0 to 3 side is -1, -2, 1, 2, which puts the holders at x = -2, -4, 2 and 4 and leaves
  // x = 0 to the player.
  for (int i = 0; i < kRaceOpponents; ++i) {
    // Two tracks on either side of the player's.
    const float side = static_cast<float>(i < 2 ? -(i + 1) : i - 1);
    const Opponent o =
        MakeOpponent(scene, "Enemy" + std::to_string(i + 1), Vec3(side * kTrackSpacing, 0, 0));
    part.enemies.push_back(RefTo(*o.thrower));
    part.raceWrappers.push_back(RefTo(*o.wrapper));
  }
  const Opponent duel = MakeOpponent(scene, "VersusEnemy", Vec3(0.0f, 0.0f, 0.0f));
  duel.wrapperObject->SetActive(false);  // shown when a duel starts
  // Added after the loop, so enemies and raceWrappers match index for index over the race
  // opponents, and the duel thrower is the extra last entry.
  part.enemies.push_back(RefTo(*duel.thrower));
  part.versusWrapperObject = RefTo(*duel.wrapperObject);
  part.versusWrapper = RefTo(*duel.wrapper);
  part.versusEnemy = RefTo(*duel.thrower->GetComponent<EnemyController>());
  return part;
}

}  // namespace swish
