#pragma once
// WavWriter: writes the mix as it is rendered into a 16-bit PCM WAV file of interleaved stereo
// at the mixer's rate, a block at a time, so a long run keeps no sound in memory. The header's
// sizes are filled in when the file is closed.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace swish {

class WavWriter {
 public:
  // Null, with the reason in `error`, when the file cannot be created.
  static std::unique_ptr<WavWriter> Create(const std::string& path, std::string& error);
  // Closes the file when Close was not called.
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Interleaved stereo, -1..1; louder samples are clipped.
  void Write(const float* stereo, std::size_t samples);
  void Write(const std::vector<float>& stereo) { Write(stereo.data(), stereo.size()); }
  // Finishes the header; false, with the reason, when the disk refused any of it.
  bool Close(std::string& error);

 private:
  WavWriter(std::ofstream out, std::string path);
  void Header(std::uint32_t dataBytes);

  std::ofstream out_;
  std::string path_;
  std::uint64_t dataBytes_ = 0;
  std::vector<char> buffer_;
  bool closed_ = false;
};

}  // namespace swish
