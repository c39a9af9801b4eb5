/*
 * Copies the drawn frame out of GL and writes such pixels to disk as a PNG. The two steps share
 * only a layout: four bytes a pixel, rows end to end, top row first. The read needs the GL context
 * current and must come before the buffers are swapped, as the back buffer's contents are
 * undefined afterwards.
 */
#include "platform/render/gl/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/render/gl/GlApi.h"

namespace swish {

std::vector<std::uint8_t> ReadFramePixels(int width, int height) {
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
  // Each row then takes exactly rowBytes, whatever packing was set before.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom up.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                     pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes),
                     pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * rowBytes));
  return pixels;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write " + path + (why.empty() ? "" : ": " + why);
    return false;
  };
  // The encoder is given only a pointer and would read past a short buffer. A 540 x 960 frame
  // needs 2,073,600 bytes; a longer buffer passes and its tail is ignored.
  if (rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return fail("the frame is smaller than its size says");
  // Encoded in memory and written here, so that a short write (a full disk) is not mistaken
  // for success, which stb's own file writer does not check.
  std::string png;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4) == 0)
    return fail("the PNG could not be encoded");
  // Cleared so that a failure below cannot be reported with an earlier call's error.
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return fail(std::strerror(errno));
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Kept now because fclose may overwrite errno. The close is checked too: buffered bytes may
  // reach the disk only then.
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) return fail(std::strerror(written ? errno : writeErrno));
  return true;
}

}  // namespace swish
