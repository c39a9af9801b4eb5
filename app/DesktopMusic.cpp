#include <cstdlib>

#include "app/HostMusic.h"
#include "platform/audio/FluidSynthMusic.h"

namespace swish {

std::unique_ptr<MusicSource> LoadHostMusic(const std::optional<PlayedNotes>& notes,
                                           std::string& why) {
  // $SWISHLINE_SOUNDFONT alone when it is set, else the system's General MIDI soundfonts.
  const char* chosen = std::getenv("SWISHLINE_SOUNDFONT");
  return FluidSynthMusic::Load(chosen != nullptr && *chosen != '\0'
                                   ? std::vector<std::string>{chosen}
                                   : FluidSynthMusic::SystemSoundfonts(),
                               why, notes ? &*notes : nullptr);
}

}  // namespace swish
