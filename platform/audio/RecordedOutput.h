#pragma once
// RecordedOutput: the headless run's output when its sound is asked for: the mixer pulled a
// frame's worth at a time, as a sound card would, and written into a WAV file. Everything the
// run plays is heard: the sounds and music are prepared before the first frame.
#include <memory>
#include <string>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/WavWriter.h"

namespace swish {

class Audio;

class RecordedOutput {
 public:
  // Null, with the reason in `error`, when the file cannot be created.
  static std::unique_ptr<RecordedOutput> Open(Audio& audio, const std::string& path,
                                              std::string& error);

  // After each frame: the sound of its `seconds`.
  void Advance(double seconds) { file_->Write(device_.Advance(seconds)); }
  // Finishes the file; false, with the reason, when it could not be written.
  bool Close(std::string& error) { return file_->Close(error); }

 private:
  RecordedOutput(Audio& audio, std::unique_ptr<WavWriter> file);

  NullAudioDevice device_;
  std::unique_ptr<WavWriter> file_;
};

}  // namespace swish
