#include "app/HostMusic.h"
#include "platform/audio/WebSynthMusic.h"

namespace swish {

std::unique_ptr<MusicSource> LoadHostMusic(std::string& why) { return WebSynthMusic::Load(why); }

}  // namespace swish
