#pragma once
// The music: one looping song for each of the five environments, written here as notes for a
// General MIDI synthesiser, each in its place's mood.
#include <string_view>

#include "platform/audio/Song.h"

namespace swish {

class Audio;

// The song of environment 1 to 5: city streets, island, rooftops, boulevard, beach.
Song MakeEnvironmentSong(int environment);
// Adds the five songs to the service under their environments' song names.
void AddEnvironmentSongs(Audio& audio);

}  // namespace swish
