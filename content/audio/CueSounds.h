#pragma once
// The game's sound effects, made in code: one short, distinct sound for each cue.
#include "game/audio/Cue.h"
#include "platform/audio/Sound.h"

namespace swish {

class Audio;

Sound MakeCueSound(Cue cue);
// Declares every cue's sound to the service under the cue's name, made when it prepares them.
void AddCueSounds(Audio& audio);

}  // namespace swish
