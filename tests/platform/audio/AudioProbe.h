#pragma once
// Measuring rendered sound in tests: peaks, loudness, onsets, and a WAV file to listen to.
// With SWISHLINE_WAV_DIR set, tests that render the game's sounds leave them there as WAV.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/WavWriter.h"
#include "platform/scene/Services.h"

namespace swish::testing {

// Services holding only `audio`, for a scene that plays sound.
inline Services ServicesWithAudio(Audio& audio) {
  Services services;
  services.audio = &audio;
  return services;
}

inline float Peak(const std::vector<float>& samples, std::size_t from = 0,
                  std::size_t to = static_cast<std::size_t>(-1)) {
  float peak = 0.0f;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
    peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

inline double Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The frames (of interleaved stereo) where the sound rises above `threshold` after at least
// `quietFrames` below it.
inline std::vector<std::size_t> Onsets(const std::vector<float>& stereo, float threshold,
                                       std::size_t quietFrames) {
  std::vector<std::size_t> onsets;
  std::size_t quiet = quietFrames;
  for (std::size_t frame = 0; 2 * frame + 1 < stereo.size(); ++frame) {
    const float level = std::max(std::fabs(stereo[2 * frame]), std::fabs(stereo[2 * frame + 1]));
    if (level > threshold) {
      if (quiet >= quietFrames) onsets.push_back(frame);
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return onsets;
}

// 16-bit PCM WAV of interleaved stereo at the mixer's rate.
inline bool WriteWav(const std::string& path, const std::vector<float>& stereo) {
  std::string error;
  std::unique_ptr<WavWriter> writer = WavWriter::Create(path, error);
  if (!writer) return false;
  writer->Write(stereo);
  return writer->Close(error);
}

// The samples of a WAV file as WavWriter writes it, back to -1..1; empty when it is not one.
inline std::vector<float> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> stereo;
  if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF") return stereo;
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    const auto low = static_cast<std::uint8_t>(bytes[at]);
    const auto high = static_cast<std::uint8_t>(bytes[at + 1]);
    stereo.push_back(static_cast<float>(static_cast<std::int16_t>(low | (high << 8))) / 32767.0f);
  }
  return stereo;
}

// Leaves the sound as NAME.wav in $SWISHLINE_WAV_DIR, when that is set.
inline void KeepForListening(const std::string& name, const std::vector<float>& stereo) {
  if (const char* dir = std::getenv("SWISHLINE_WAV_DIR"))
    WriteWav(std::string(dir) + "/" + name + ".wav", stereo);
}

}  // namespace swish::testing
