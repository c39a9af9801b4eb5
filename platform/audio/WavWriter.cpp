/*
 * Records float samples to a 16-bit PCM WAV file. Create writes a header with a data size of zero
 * to hold its place, Write appends samples and counts their bytes, and Close goes back to fill in
 * the real size.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioFormat.h"

namespace swish {

namespace {

constexpr int kBytesPerSample = 2;

void Put(std::vector<char>& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::unique_ptr<WavWriter> WavWriter::Create(const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the sound to " + path;
    return nullptr;
  }
  std::unique_ptr<WavWriter> writer(new WavWriter(std::move(out), path));
  writer->Header(0);
  return writer;
}

WavWriter::WavWriter(std::ofstream out, std::string path)
    : out_(std::move(out)), path_(std::move(path)) {}

// An error met here is lost; call Close to learn of it.
WavWriter::~WavWriter() {
  std::string ignored;
  if (!closed_) Close(ignored);
}

// Leaves the write position just behind the 44 header bytes, so it must not run between writes.
// The 36 is those 44 less the first 8, which the RIFF size leaves out.
void WavWriter::Header(std::uint32_t dataBytes) {
  std::vector<char> header;
  header.insert(header.end(), {'R', 'I', 'F', 'F'});
  Put(header, 36 + dataBytes, 4);
  header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put(header, 16, 4);
  Put(header, 1, 2);  // PCM
  Put(header, kAudioChannels, 2);
  Put(header, kAudioSampleRate, 4);
  Put(header, kAudioSampleRate * kAudioChannels * kBytesPerSample, 4);
  Put(header, kAudioChannels * kBytesPerSample, 2);
  Put(header, 8 * kBytesPerSample, 2);
  header.insert(header.end(), {'d', 'a', 't', 'a'});
  Put(header, dataBytes, 4);
  out_.seekp(0);
  out_.write(header.data(), static_cast<std::streamsize>(header.size()));
}

void WavWriter::Write(const float* stereo, std::size_t samples) {
  buffer_.clear();
  for (std::size_t i = 0; i < samples; ++i) {
    const auto value =
        static_cast<std::int16_t>(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f));
    Put(buffer_, static_cast<std::uint16_t>(value), kBytesPerSample);
  }
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  dataBytes_ += buffer_.size();
}

bool WavWriter::Close(std::string& error) {
  // Set first, so the destructor does not close again after a failure.
  closed_ = true;
  // A WAV counts its bytes in 32 bits: a longer recording keeps what fits the count.
  const auto counted = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(dataBytes_, std::numeric_limits<std::uint32_t>::max() - 36));
  Header(counted);
  out_.close();
  // Stream errors stick, so a failed earlier Write is reported here too.
  if (out_.fail()) {
    error = "cannot write the sound to " + path_;
    return false;
  }
  return true;
}

}  // namespace swish
