/*
 * Opens the default output and feeds its buffers from the mixer. Open starts the subsystem, then
 * the device, then playback, and the destructor closes the device before releasing the subsystem.
 * The callback holds a bare pointer to the mixer, which must outlive this object.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Mixer.h"

namespace swish {

namespace {
// Frames per callback: about 10 ms, short enough that a tap is heard with the touch.
constexpr Uint16 kBufferFrames = 512;
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kAudioChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = &mixer;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    error = SDL_GetError();
    // SDL counts subsystem starts, so the successful one above needs its own quit; the error text
    // is copied first.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  std::unique_ptr<SdlAudioDevice> opened(new SdlAudioDevice(device, driver ? driver : "?"));
  // SDL opens a device paused; callbacks begin only after this.
  SDL_PauseAudioDevice(device, 0);
  return opened;
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t device, std::string driver)
    : device_(device), driver_(std::move(driver)) {}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

void SdlAudioDevice::Callback(void* mixer, std::uint8_t* stream, int bytes) {
  // The size covers both channels: 4096 bytes of stereo floats are 512 frames.
  const int frames = bytes / static_cast<int>(sizeof(float) * kAudioChannels);
  static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace swish
