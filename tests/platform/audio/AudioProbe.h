#pragma once
// Measuring rendered sound in tests: peaks, loudness, onsets, and a WAV file to listen to.
// With SWISHLINE_WAV_DIR set, tests that render the game's sounds leave them there as WAV.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace swish::testing {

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
  std::ofstream out(path, std::ios::binary);
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(stereo.size() * 2);
  out.write("RIFF", 4);
  put(36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // PCM
  put(kAudioChannels, 2);
  put(kAudioSampleRate, 4);
  put(kAudioSampleRate * kAudioChannels * 2, 4);
  put(kAudioChannels * 2, 2);
  put(16, 2);
  out.write("data", 4);
  put(dataBytes, 4);
  for (float s : stereo)
    put(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))),
        2);
  return static_cast<bool>(out);
}

// Leaves the sound as NAME.wav in $SWISHLINE_WAV_DIR, when that is set.
inline void KeepForListening(const std::string& name, const std::vector<float>& stereo) {
  if (const char* dir = std::getenv("SWISHLINE_WAV_DIR"))
    WriteWav(std::string(dir) + "/" + name + ".wav", stereo);
}

}  // namespace swish::testing
