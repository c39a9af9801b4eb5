/*
 * Answers a player's ball on the rim: the player's rim flag goes up first, then the cue plays, and
 * a debug line follows if there is a log.
 */
#include "game/player/MainBasketCircleColliderChecker.h"

#include "game/audio/CuePlayer.h"
#include "game/player/PlayerController.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"

namespace swish {

void MainBasketCircleColliderChecker::OnCollisionEnter(GameObject& other) {
  if (!other.CompareTag("ball")) return;
  found.Player(scene()).CircleCollided();
  PlayCue(*this, Cue::Rim);
  if (Log* log = scene().services().log) log->Debug("circlecollided");
}

}  // namespace swish
