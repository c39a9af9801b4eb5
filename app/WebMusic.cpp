#include "app/HostMusic.h"

namespace swish {

std::unique_ptr<MusicSource> LoadHostMusic(std::string& why) {
  why = "the page has no synthesiser";
  return nullptr;
}

}  // namespace swish
