#pragma once
// SdlAudioDevice: the system's default sound output through SDL. SDL's audio thread calls the
// mixer for every buffer the hardware wants; SDL converts to the hardware's format and rate.
#include <cstdint>
#include <memory>
#include <string>

namespace swish {

class Mixer;

class SdlAudioDevice {
 public:
  // Null, with SDL's reason in `error`, when there is no sound output to open.
  static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer, std::string& error);
  // Stops the callback before the mixer may go.
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Paused, the device stops calling the mixer: nothing is rendered.
  void SetPaused(bool paused);

  // The driver SDL chose ("pulseaudio", "alsa", ...).
  const std::string& driver() const { return driver_; }

 private:
  SdlAudioDevice(std::uint32_t device, std::string driver);
  static void Callback(void* mixer, std::uint8_t* stream, int bytes);

  std::uint32_t device_;
  std::string driver_;
};

}  // namespace swish
