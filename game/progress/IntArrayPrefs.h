#pragma once
// The int-array encoding of the owned-id lists in the settings store: a byte block of a kind tag
// (1: 32-bit integers) followed by each element in four bytes, least significant first, stored
// as Base64 text. The empty list is the single byte 1, "AQ==".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace swish {

class Log;
class SettingsStore;

using IntArray = std::vector<std::int32_t>;

namespace int_array {

std::string Encode(std::span<const std::int32_t> values);

// Stores `values` under `key`. A write the store refuses is its own to report; the game goes on.
void Write(SettingsStore& store, std::string_view key, std::span<const std::int32_t> values);

// The list under `key`: empty when the key is missing (silently) or when its value is unreadable,
// which writes one error line to `log` ("Corrupt preference file for <key>", or
// "<key> is not a Int32 array" for a block of another kind). The stored value stays as it is.
IntArray Read(const SettingsStore& store, Log* log, std::string_view key);

}  // namespace int_array
}  // namespace swish
