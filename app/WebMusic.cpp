#include "app/HostMusic.h"
#include "platform/audio/WebSynthMusic.h"

namespace swish {

// The browser's synthesiser holds its own instruments: the notes change nothing there.
std::unique_ptr<MusicSource> LoadHostMusic(const std::optional<PlayedNotes>&, std::string& why) {
  return WebSynthMusic::Load(why);
}

}  // namespace swish
