#pragma once
// The music this build plays: FluidSynth over a General MIDI soundfont from the system on the
// desktop (DesktopMusic.cpp), the browser's own in the page (WebMusic.cpp).
#include <memory>
#include <string>

#include "platform/audio/MusicSource.h"

namespace swish {

// Null, with the reason in `why`, when there is no music to play; the game plays without.
std::unique_ptr<MusicSource> LoadHostMusic(std::string& why);

}  // namespace swish
