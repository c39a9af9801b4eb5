#pragma once
// Reading back the drawn frame and saving it as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace swish {

// The back buffer's RGBA pixels, top row first, as the picture is seen.
std::vector<std::uint8_t> ReadFramePixels(int width, int height);
// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error);

}  // namespace swish
