#include "platform/services/WalOwnership.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace swish {

namespace {

constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit says the checksums' byte order
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::size_t kUserVersionAt = 60;

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// SQLite's log checksum over `bytes` (a multiple of 8), going on from `sums`.
void Checksum(const unsigned char* bytes, std::size_t size, bool bigEndian, std::uint32_t sums[2]) {
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const auto word = [&](std::size_t at) {
      const unsigned char* p = bytes + at;
      return bigEndian ? BigEndian(p)
                       : (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) |
                             (std::uint32_t{p[1]} << 8) | std::uint32_t{p[0]};
    };
    sums[0] += word(i) + sums[1];
    sums[1] += word(i + 4) + sums[0];
  }
}

std::vector<unsigned char> ReadFile(const std::string& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes;
  if (!in) return bytes;
  bytes.resize(limit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

WalOwnership CheckWalOwnership(const std::string& dbPath) {
  const std::vector<unsigned char> header = ReadFile(dbPath, 100);
  if (header.size() < 100) return WalOwnership::Belongs;
  const std::uint32_t fileNumber = BigEndian(header.data() + kUserVersionAt);
  if (fileNumber == 0) return WalOwnership::Belongs;  // never numbered

  // The store's log stays near its limit of a few megabytes; a larger one is read in part.
  const std::vector<unsigned char> log = ReadFile(dbPath + "-wal", std::size_t{256} << 20);
  if (log.size() < kLogHeader || (BigEndian(log.data()) & ~1u) != kMagic)
    return WalOwnership::Belongs;
  const bool bigEndian = (BigEndian(log.data()) & 1u) != 0;
  const std::size_t pageSize = BigEndian(log.data() + 8);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
    return WalOwnership::Belongs;
  std::uint32_t sums[2] = {0, 0};
  Checksum(log.data(), 24, bigEndian, sums);
  if (sums[0] != BigEndian(log.data() + 24) || sums[1] != BigEndian(log.data() + 28))
    return WalOwnership::Belongs;  // SQLite ignores such a log

  // Walks the frames SQLite would take: the log's salts, an unbroken checksum chain, and only
  // up to the last commit.
  std::optional<std::uint32_t> first, last, pendingFirst, pendingLast;
  for (std::size_t at = kLogHeader; at + kFrameHeader + pageSize <= log.size();
       at += kFrameHeader + pageSize) {
    const unsigned char* frame = log.data() + at;
    if (BigEndian(frame + 8) != BigEndian(log.data() + 16) ||
        BigEndian(frame + 12) != BigEndian(log.data() + 20))
      break;
    Checksum(frame, 8, bigEndian, sums);
    Checksum(frame + kFrameHeader, pageSize, bigEndian, sums);
    if (sums[0] != BigEndian(frame + 16) || sums[1] != BigEndian(frame + 20)) break;
    if (BigEndian(frame) == 1) {
      const std::uint32_t number = BigEndian(frame + kFrameHeader + kUserVersionAt);
      if (!pendingFirst) pendingFirst = number;
      pendingLast = number;
    }
    if (BigEndian(frame + 4) != 0 && pendingLast) {  // a commit
      if (!first) first = pendingFirst;
      last = pendingLast;
      pendingFirst.reset();
      pendingLast.reset();
    }
  }
  if (!first) return WalOwnership::Belongs;
  const bool belongs = fileNumber + 1 >= *first && fileNumber <= *last;
  return belongs ? WalOwnership::Belongs : WalOwnership::Stray;
}

}  // namespace swish
