#include "platform/audio/RecordedOutput.h"

#include "platform/audio/Audio.h"

namespace swish {

std::unique_ptr<RecordedOutput> RecordedOutput::Open(Audio& audio, const std::string& path,
                                                     std::string& error) {
  std::unique_ptr<WavWriter> file = WavWriter::Create(path, error);
  if (!file) return nullptr;
  // A recording is for listening to the whole run: it waits for its sounds once, up front.
  audio.PrepareNow();
  return std::unique_ptr<RecordedOutput>(new RecordedOutput(audio, std::move(file)));
}

RecordedOutput::RecordedOutput(Audio& audio, std::unique_ptr<WavWriter> file)
    : device_(audio.mixer()), file_(std::move(file)) {}

}  // namespace swish
