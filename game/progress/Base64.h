#pragma once
// Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace swish::base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

// Strict: the text must be whole quads of alphabet characters with at most two "=" at the very
// end, and the bits that padding leaves over must be zero (each byte block has exactly one
// text). Anything else answers nothing.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace swish::base64
