/*
 * Plays the backboard cue when an object tagged "ball" hits this one.
 */
#include "game/audio/BackboardSound.h"

#include "game/audio/CuePlayer.h"
#include "platform/scene/GameObject.h"

namespace swish {

void BackboardSound::OnCollisionEnter(GameObject& other) {
  if (other.CompareTag("ball")) PlayCue(*this, Cue::Backboard);
}

}  // namespace swish
