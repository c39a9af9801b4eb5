/*
 * Builds the player as a chain of objects: the tagged root with the PlayerController, a wrapper, a
 * skin holder, and under that one figure with an Animator per outfit.
 */
#include "content/scene/SceneParts.h"
#include "game/player/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
constexpr int kOutfitFigures = 3;  // the outfits of the shop, one figure each
}  // namespace

PlayerPart BuildPlayer(Scene& scene) {
  GameObject& root = scene.CreateGameObject("Player");
  root.SetTag("player");
  auto& controller = root.AddComponent<PlayerController>();

  GameObject& wrapper = scene.CreateGameObject("PlayerWrapper", &root.transform());
  GameObject& skins = scene.CreateGameObject("SkinWrapper", &wrapper.transform());
  for (int i = 0; i < kOutfitFigures; ++i) {
    GameObject& figure = scene.CreateGameObject("Figure" + std::to_string(i), &skins.transform());
    figure.AddComponent<Animator>();
    // Only figure 0 starts active; the figures share one parent and place, so two active ones
    // would stand inside each other.
    figure.SetActive(i == 0);  // the worn outfit
  }
  return {RefTo(controller), RefTo(wrapper), RefTo(skins)};
}

}  // namespace swish
