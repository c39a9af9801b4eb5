#pragma once
// The music this build plays: FluidSynth over a General MIDI soundfont from the system on the
// desktop (DesktopMusic.cpp), the browser's own in the page (WebMusic.cpp).
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/MusicSource.h"
#include "platform/audio/PlayedNotes.h"

namespace swish {

// Music for `notes` (all a soundfont holds when empty); null, with the reason in `why`, when
// there is no music to play: the game plays without.
std::unique_ptr<MusicSource> LoadHostMusic(const std::optional<PlayedNotes>& notes,
                                           std::string& why);

}  // namespace swish
