#include "platform/ui/FontAtlas.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ui/TrueTypeFontAtlas.h"

namespace swish {
namespace {

// Larger files are not fonts a phone UI would ship; refusing them bounds what Load reads.
constexpr std::uintmax_t kMaxFontFileBytes = 64u * 1024u * 1024u;

}  // namespace

std::string FontAtlas::FindSystemFont() {
  // Debian and Ubuntu, Fedora, Arch, then fonts a user installed.
  std::vector<std::filesystem::path> candidates = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/local/share/fonts/DejaVuSans.ttf",
  };
  if (const char* home = std::getenv("HOME"); home && *home)
    candidates.push_back(std::filesystem::path(home) / ".local/share/fonts/DejaVuSans.ttf");
  std::error_code ignored;
  for (const auto& path : candidates)
    if (std::filesystem::is_regular_file(path, ignored)) return path.string();
  return "";
}

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<FontAtlas> {
    if (error) *error = "cannot use font " + path + ": " + why;
    return nullptr;
  };
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) return fail("no such file");
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code) return fail(code.message());
  if (size > kMaxFontFileBytes) return fail("the file is too large for a font");

  // In one read of the size the file has.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return fail("the file cannot be read");
  std::string why;
  auto atlas = TrueTypeFontAtlas::Create(std::move(bytes), &why);
  if (!atlas) return fail(why);
  return atlas;
}

}  // namespace swish
