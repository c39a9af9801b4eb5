/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time through a
 * 24-bit group. Encode fills missing bytes with zero bits and marks them with "="; Decode reverses
 * this with a lookup table built from the same alphabet and gives up at the first broken rule, so
 * the caller gets the whole result or none.
 */
#include "game/progress/Base64.h"

#include <array>

namespace swish::base64 {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Outside the sextets' range of 0 to 63, so it can't be mistaken for a value.
constexpr std::uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeReverseTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return table;
}

constexpr std::array<std::uint8_t, 256> kSextetOf = MakeReverseTable();

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounded up to whole quads: 4 bytes give 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // The single byte 0x4D gives the group 0x4D0000, whose sextets 19 and 16 make "TQ==".
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) |
                                (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0u) |
                                (left > 2 ? std::uint32_t{bytes[i + 2]} : 0u);
    text.push_back(kAlphabet[(group >> 18) & 0x3F]);
    text.push_back(kAlphabet[(group >> 12) & 0x3F]);
    text.push_back(left > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=');
    text.push_back(left > 2 ? kAlphabet[group & 0x3F] : '=');
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // The size is a multiple of 4 here, so a non-empty text has a character before its last.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool lastQuad = i + 4 == text.size();
    const std::size_t dataChars = lastQuad ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint8_t sextet = 0;
      if (k < dataChars) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        sextet = kSextetOf[static_cast<unsigned char>(text[i + k])];
        if (sextet == kNotInAlphabet) return std::nullopt;  // also an "=" before the end
      }
      group = (group << 6) | sextet;
    }
    // One data character less per "=": its leftover low bits must be zero.
    if (padding == 1 && lastQuad && (group & 0xFF) != 0) return std::nullopt;
    // "TR==" fails here: its group 0x4D1000 leaves 0x1000 below the one real byte.
    if (padding == 2 && lastQuad && (group & 0xFFFF) != 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (dataChars > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (dataChars > 3) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace swish::base64
