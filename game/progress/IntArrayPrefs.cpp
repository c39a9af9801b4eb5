/*
 * Turns owned-id lists into Base64 text for the settings store and back. Read undoes Encode byte
 * for byte, so the tag, element width and byte order must change in both together or saved lists
 * become unreadable.
 */
#include "game/progress/IntArrayPrefs.h"

#include "game/progress/Base64.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"

namespace swish::int_array {

namespace {

constexpr std::uint8_t kInt32Kind = 1;
constexpr std::size_t kElementBytes = 4;

}  // namespace

std::string Encode(std::span<const std::int32_t> values) {
  std::vector<std::uint8_t> block;
  block.reserve(1 + kElementBytes * values.size());
  block.push_back(kInt32Kind);
  for (const std::int32_t value : values) {
    // The unsigned copy keeps the bit pattern of negative values: -2 is stored as FE FF FF FF, and
    // 300 as 2C 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t b = 0; b < kElementBytes; ++b)
      block.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
  }
  return base64::Encode(block);
}

void Write(SettingsStore& store, std::string_view key, std::span<const std::int32_t> values) {
  store.SetString(key, Encode(values));
}

IntArray Read(const SettingsStore& store, Log* log, std::string_view key) {
  if (!store.HasKey(key)) return {};
  // Text that is no Base64 at all is as unreadable as a block of the wrong length.
  const auto block = base64::Decode(store.GetString(key));
  // Rejecting the empty block here is what lets the tag be read below. A list of two ids takes 9
  // bytes, and (9 - 1) % 4 is 0.
  if (!block || block->empty() || (block->size() - 1) % kElementBytes != 0) {
    ReportError(log, "Corrupt preference file for " + std::string(key));
    return {};
  }
  if ((*block)[0] != kInt32Kind) {
    ReportError(log, std::string(key) + " is not a " + "Int32" + " array");
    return {};
  }
  IntArray values((block->size() - 1) / kElementBytes);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < kElementBytes; ++b)
      bits |= std::uint32_t{(*block)[1 + kElementBytes * i + b]} << (8 * b);
    values[i] = static_cast<std::int32_t>(bits);
  }
  return values;
}

}  // namespace swish::int_array
