#pragma once
// SecondBasketColliderCheck: the basket's lower trigger volume, which a ball falling through
// the hoop enters after the upper one. While a match runs it resolves the player's shot and, on
// a score, plays this basket's effects; an opponent's ball goes on to its thrower. In a race a
// basket counts the player's first score only (counter i) and turns green with it.
#include <memory>

#include "game/player/BasketSensorLookup.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace swish {

class Animator;
class MeshRenderer;
class ParticleSystem;

class SecondBasketColliderCheck : public Component {
 public:
  struct Setup {
    Ref<ParticleSystem> basketParticles;
    Ref<Animator> basketCircleSpriteAnimator;  // state "basketSplash"
    Ref<GameObject> scoreTextObject;
    Ref<MeshRenderer> basketballHoop;
    Ref<MeshRenderer> basketballBoard;
    std::shared_ptr<Material> basketballHoopGreenMaterial;
    Ref<GameObject> perfectParticels;  // shown for 1 s after a clean score
  };
  Setup setup;

  void Start() override { found.Find(scene()); }
  void OnTriggerEnter(GameObject& other) override;

  // The player's scores at this basket in a race: 0 or 1.
  int ScoreCount() const { return i; }

 private:
  void ScoreEffects();
  void ChangeToGreenMaterial();
  void InvokeDeactivatePerfectParticles();

  DelayedCall invokeDeactivatePerfectParticles{*this, "InvokeDeactivatePerfectParticles",
                                               [this] { InvokeDeactivatePerfectParticles(); }};

  BasketSensorLookup found;
  int i = 0;
};

}  // namespace swish
