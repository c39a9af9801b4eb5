/*
 * Cuts a soundfont in one downward pass over its tables, then writes a new file from what
 * survived. CutFile walks the file's chunks, keeps the info chunk and preset tables in memory, and
 * notes only where the sample data lies. Played notes pick presets, the notes reaching each
 * instrument pick its zones, and those zones pick samples; Select records these arrivals in maps
 * whose keys also give the new numbers. Write then rebuilds the tables, and sample points are read
 * from disk one range at a time. Trouble found at any depth is thrown as a Refusal, which Cut
 * turns into a reason and an empty result.
 */
#include "platform/audio/SoundfontSubset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>

namespace swish {

namespace {

// Record sizes of the format's tables, in bytes.
constexpr std::size_t kPresetSize = 38, kInstrumentSize = 22, kBagSize = 4, kModSize = 10,
                      kGenSize = 4, kSampleSize = 46;
// Where a preset's and an instrument's record holds its first zone.
constexpr std::size_t kPresetBagAt = 24, kInstrumentBagAt = 20;
constexpr std::uint16_t kKeyRange = 43, kVelocityRange = 44, kInstrumentGen = 41, kSampleGen = 53;
constexpr std::uint16_t kCompressedSample = 0x10, kRomSample = 0x8000;
// Sample points copied on either side of a sample's own: the format keeps 46 after each, and a
// synthesiser's interpolation may read into them.
constexpr std::uint32_t kGuardPoints = 46;

// Thrown to abandon the cut from any depth. It does not derive from std::exception, so only a
// handler naming this type, or a catch-all, stops it.
struct Refusal {
  std::string why;
};
[[noreturn]] void Refuse(std::string why) { throw Refusal{std::move(why)}; }

// Numbers are put together byte by byte, low byte first, so the result depends on neither the
// host's byte order nor alignment: bytes 0x34 0x12 give 0x1234.
std::uint16_t U16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
std::uint32_t U32(const std::uint8_t* at) {
  return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
         (std::uint32_t{at[3]} << 24);
}
// Keeps only the low 16 bits of the value, which Put32 relies on when it passes its whole value
// for the lower half.
void Put16(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}
void Put32(std::uint8_t* at, std::uint32_t value) {
  Put16(at, value);
  Put16(at + 2, value >> 16);
}
void Append(std::vector<std::uint8_t>& out, const std::uint8_t* from, std::size_t bytes) {
  out.insert(out.end(), from, from + bytes);
}
// The id must hold at least four characters, and the size leaves out these eight header bytes. No
// padding is added after a chunk, so callers pass contents of even length.
void AppendChunkHeader(std::vector<std::uint8_t>& out, std::string_view id, std::size_t size) {
  Append(out, reinterpret_cast<const std::uint8_t*>(id.data()), 4);
  out.resize(out.size() + 4);
  Put32(&out[out.size() - 4], static_cast<std::uint32_t>(size));
}

// Random access to the file. Each read seeks first, so reads may come in any order and the sample
// data need never be in memory as a whole.
class SoundfontFile {
 public:
  explicit SoundfontFile(const std::string& path) : in_(path, std::ios::binary) {
    std::error_code code;
    size_ = std::filesystem::file_size(path, code);
    if (!in_ || code) Refuse("it cannot be read");
  }
  std::vector<std::uint8_t> Read(std::uint64_t at, std::uint64_t bytes) {
    // Compared by subtraction, because at + bytes could wrap around for a damaged size and slip
    // under the limit.
    if (at > size_ || bytes > size_ - at) Refuse("a chunk reaches past the end of the file");
    std::vector<std::uint8_t> data(static_cast<std::size_t>(bytes));
    ReadInto(at, data.data(), data.size());
    return data;
  }
  void ReadInto(std::uint64_t at, std::uint8_t* to, std::size_t bytes) {
    in_.seekg(static_cast<std::streamoff>(at));
    if (!in_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(bytes)))
      Refuse("it cannot be read");
  }
  std::uint64_t Size() const { return size_; }

 private:
  std::ifstream in_;
  std::uint64_t size_ = 0;
};

// One table of the file's hydra, its terminal record included.
struct Table {
  // A view into the bytes given to ReadHydra, which must outlive the table.
  std::span<const std::uint8_t> bytes;
  std::size_t recordSize = 1;
  std::size_t Count() const { return bytes.size() / recordSize; }
  // The terminal record is a valid index here, so Record(item + 1) works for the last real item;
  // one step further is refused.
  const std::uint8_t* Record(std::size_t index) const {
    if (index >= Count()) Refuse("its preset tables are damaged");
    return bytes.data() + index * recordSize;
  }
};

struct Hydra {
  Table presets, presetBags, presetMods, presetGens;
  Table instruments, instrumentBags, instrumentMods, instrumentGens;
  Table samples;
};

// Splits the preset data into its nine tables without copying. Should an id occur twice, the first
// chunk counts, since emplace leaves an existing entry alone.
Hydra ReadHydra(std::span<const std::uint8_t> pdta) {
  std::map<std::string, std::span<const std::uint8_t>, std::less<>> chunks;
  for (std::size_t at = 0; at + 8 <= pdta.size();) {
    const std::uint32_t size = U32(&pdta[at + 4]);
    if (size > pdta.size() - at - 8) Refuse("its preset tables are damaged");
    chunks.emplace(std::string(reinterpret_cast<const char*>(&pdta[at]), 4),
                   pdta.subspan(at + 8, size));
    // Chunks start on even offsets: one of 5 bytes takes 8 + 5 + 1 = 14, the last being padding
    // its size does not count.
    at += 8 + size + (size & 1);
  }
  const auto table = [&](std::string_view id, std::size_t recordSize) {
    const auto found = chunks.find(id);
    // Demanding at least one whole record guarantees a terminal record, so Count() - 1 cannot wrap
    // in the code that copies it.
    if (found == chunks.end() || found->second.size() % recordSize != 0 ||
        found->second.size() < recordSize)
      Refuse("its " + std::string(id) + " table is missing or damaged");
    return Table{found->second, recordSize};
  };
  return {table("phdr", kPresetSize), table("pbag", kBagSize),        table("pmod", kModSize),
          table("pgen", kGenSize),    table("inst", kInstrumentSize), table("ibag", kBagSize),
          table("imod", kModSize),    table("igen", kGenSize),        table("shdr", kSampleSize)};
}

// A zone as a synthesiser reads it: its generators and modulators, the key and velocity ranges
// that take a note, and the generator naming its instrument (or sample), if it has one.
struct Zone {
  // Half-open ranges of indices into the whole file's generator and modulator tables.
  std::size_t firstGen = 0, endGen = 0, firstMod = 0, endMod = 0;
  int keyLow = 0, keyHigh = 127, velocityLow = 0, velocityHigh = 127;
  // Empty for a global zone, and for one to be ignored; Select tells them apart by position.
  std::optional<std::size_t> target;  // index of the generator, in the whole table

  bool Takes(int key, int velocity) const {
    return key >= keyLow && key <= keyHigh && velocity >= velocityLow && velocity <= velocityHigh;
  }
};

// The zones of one preset or instrument, `item` of `items`.
std::vector<Zone> ZonesOf(const Table& items, std::size_t bagAt, std::size_t item,
                          const Table& bags, const Table& mods, const Table& gens,
                          std::uint16_t targetGen) {
  // A record stores only where its zones begin; they end where the next record's begin. The item
  // must therefore not be the terminal record.
  const std::size_t firstBag = U16(items.Record(item) + bagAt);
  const std::size_t endBag = U16(items.Record(item + 1) + bagAt);
  // endBag itself must exist, because the last zone finds its own end in the bag after it.
  if (firstBag > endBag || endBag >= bags.Count()) Refuse("its zone lists are damaged");
  std::vector<Zone> zones;
  for (std::size_t bag = firstBag; bag < endBag; ++bag) {
    Zone zone;
    zone.firstGen = U16(bags.Record(bag));
    zone.endGen = U16(bags.Record(bag + 1));
    zone.firstMod = U16(bags.Record(bag) + 2);
    zone.endMod = U16(bags.Record(bag + 1) + 2);
    if (zone.firstGen > zone.endGen || zone.endGen >= gens.Count() || zone.firstMod > zone.endMod ||
        zone.endMod >= mods.Count())
      Refuse("its zone lists are damaged");
    // The level enforces the order in which ranges count. With a velocity range first and a key
    // range second, the velocity range moves the level to 2, the key range is skipped, and the
    // zone keeps keys 0 to 127.
    int level = 0;  // 1 once a key range is read, 2 once anything else is
    for (std::size_t gen = zone.firstGen; gen < zone.endGen; ++gen) {
      const std::uint8_t* record = gens.Record(gen);
      const std::uint16_t id = U16(record);
      if (id == kKeyRange) {
        if (level == 0) {
          level = 1;
          zone.keyLow = record[2];
          zone.keyHigh = record[3];
        }
      } else if (id == kVelocityRange) {
        if (level <= 1) {
          level = 2;
          zone.velocityLow = record[2];
          zone.velocityHigh = record[3];
        }
      } else if (id == targetGen) {
        // The index, not the value, is kept, so that Write can recognise this very generator and
        // change its number. endGen stays as it was, so generators after this one are still
        // copied.
        zone.target = gen;
        break;  // generators after it are ignored
      } else {
        level = 2;
      }
    }
    zones.push_back(zone);
  }
  return zones;
}

using KeyVelocity = std::pair<int, int>;

// A preset or instrument kept, with the zones of it kept.
struct Kept {
  std::size_t item = 0;
  std::vector<Zone> zones;
};

// Of the zones of an item, those that take one of `notes`, and the global zone; for each kept
// zone that names a target, `reach` learns which notes arrive there.
Kept Select(std::size_t item, const std::vector<Zone>& zones, const std::set<KeyVelocity>& notes,
            const Table& gens, std::size_t targetCount,
            std::map<std::size_t, std::set<KeyVelocity>>& reach) {
  // Zones keep their order, which matters because a global zone is known by coming first.
  Kept kept{item, {}};
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const Zone& zone = zones[i];
    // A global zone is kept without testing its ranges against the notes, and it adds nothing to
    // `reach`.
    if (!zone.target) {
      if (i == 0) kept.zones.push_back(zone);  // the global zone; one elsewhere is ignored
      continue;
    }
    std::set<KeyVelocity> taken;
    for (const KeyVelocity& note : notes)
      if (zone.Takes(note.first, note.second)) taken.insert(note);
    if (taken.empty()) continue;
    const std::size_t target = U16(gens.Record(*zone.target) + 2);
    // The count includes the terminal record, which is no valid target: with 3 records, only 0 and
    // 1 may be named.
    if (target + 1 >= targetCount) Refuse("a zone names something the file lacks");
    // Adds to what is there, so an instrument reached from several presets collects the notes of
    // all of them and is cut only once.
    reach[target].insert(taken.begin(), taken.end());
    kept.zones.push_back(zone);
  }
  return kept;
}

// The four tables of one level, presets or instruments, growing side by side. Their current
// lengths serve as the indices written into new records.
struct TablesOut {
  std::vector<std::uint8_t> items, bags, mods, gens;
};

// The kept items of one level with their zones, bags, modulators and generators, renumbered;
// each table ends with the whole file's terminal record.
TablesOut Write(const std::vector<Kept>& kept, const Table& items, std::size_t bagAt,
                const Table& mods, const Table& gens,
                const std::map<std::size_t, std::size_t>& renumber) {
  TablesOut out;
  // Stores where the next zone's generators and modulators will begin, so it must run before they
  // are appended.
  const auto bag = [&] {
    out.bags.resize(out.bags.size() + kBagSize);
    Put16(&out.bags[out.bags.size() - kBagSize], out.gens.size() / kGenSize);
    Put16(&out.bags[out.bags.size() - kBagSize + 2], out.mods.size() / kModSize);
  };
  // Copies a record and points it at the next bag to be written, so it must run before the item's
  // first bag.
  const auto item = [&](const std::uint8_t* record) {
    Append(out.items, record, items.recordSize);
    Put16(&out.items[out.items.size() - items.recordSize + bagAt], out.bags.size() / kBagSize);
  };
  for (const Kept& one : kept) {
    item(items.Record(one.item));
    for (const Zone& zone : one.zones) {
      bag();
      // The zone's modulators lie together and are copied in one go. With none, firstMod still
      // names a real record, since ZonesOf keeps endMod inside the table.
      Append(out.mods, mods.Record(zone.firstMod), (zone.endMod - zone.firstMod) * kModSize);
      for (std::size_t gen = zone.firstGen; gen < zone.endGen; ++gen) {
        Append(out.gens, gens.Record(gen), kGenSize);
        // Only the target's number changes; the other generators are copied as they are. The
        // lookup finds an entry because Select put each kept zone's target into the map that
        // `renumber` was made from.
        if (gen == zone.target)
          Put16(&out.gens[out.gens.size() - 2], renumber.at(U16(gens.Record(gen) + 2)));
      }
    }
  }
  // The terminal item goes through the same step, so its bag index closes the last item's zone
  // list. The terminal bag then closes the last zone's generators and modulators in the same way.
  item(items.Record(items.Count() - 1));
  bag();
  Append(out.mods, mods.Record(mods.Count() - 1), kModSize);
  Append(out.gens, gens.Record(gens.Count() - 1), kGenSize);
  return out;
}

// New numbers follow the order of the old: 5, 9 and 40 become 0, 1 and 2. Items are written in the
// order of the same map, so a number is also a position in the new table.
std::map<std::size_t, std::size_t> Renumbering(
    const std::map<std::size_t, std::set<KeyVelocity>>& reach) {
  std::map<std::size_t, std::size_t> renumber;
  for (const auto& [old, notes] : reach) renumber.emplace(old, renumber.size());
  return renumber;
}

std::vector<std::uint8_t> CutFile(const std::string& path, const PlayedNotes& notes) {
  SoundfontFile file(path);
  const std::vector<std::uint8_t> head = file.Read(0, 12);
  if (std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(&head[8], "sfbk", 4) != 0)
    Refuse("it is not a SoundFont 2 file");
  // A size field larger than the file is cut back to the file's real end.
  const std::uint64_t riffEnd = std::min<std::uint64_t>(file.Size(), 8ull + U32(&head[4]));
  std::vector<std::uint8_t> info, pdta;
  std::uint64_t samplesAt = 0, sampleBytes = 0;
  for (std::uint64_t at = 12; at + 12 <= riffEnd;) {
    const std::vector<std::uint8_t> chunk = file.Read(at, 12);
    const std::uint32_t size = U32(&chunk[4]);
    const std::uint64_t end = at + 8 + size + (size & 1);
    // The padding byte is left out of this check, so a final odd chunk without one is still
    // accepted.
    if (size < 4 || at + 8 + size > riffEnd) Refuse("a chunk reaches past the end of the file");
    const std::string_view type(reinterpret_cast<const char*>(&chunk[8]), 4);
    if (std::memcmp(chunk.data(), "LIST", 4) == 0 && type == "INFO") {
      // Kept with its own header and padded to an even length, so it can be copied into the result
      // whole.
      info = file.Read(at, 8 + size);
      if (size & 1) info.push_back(0);
    } else if (std::memcmp(chunk.data(), "LIST", 4) == 0 && type == "sdta") {
      // Reads only the headers inside the sample list and steps over the data.
      for (std::uint64_t sub = at + 12; sub + 8 <= at + 8 + size;) {
        const std::vector<std::uint8_t> header = file.Read(sub, 8);
        const std::uint32_t subSize = U32(&header[4]);
        if (std::memcmp(header.data(), "sm24", 4) == 0) Refuse("its samples are 24-bit");
        if (std::memcmp(header.data(), "smpl", 4) == 0) {
          samplesAt = sub + 8;
          sampleBytes = subSize;
        }
        sub += 8 + subSize + (subSize & 1);
      }
    } else if (std::memcmp(chunk.data(), "LIST", 4) == 0 && type == "pdta") {
      // Starts after the list's type, so ReadHydra meets a chunk header at once.
      pdta = file.Read(at + 12, size - 4);
    }
    at = end;
  }
  // samplesAt can stand for "not found" when 0, as the file's own header occupies that offset.
  if (info.empty() || pdta.empty() || samplesAt == 0) Refuse("it lacks a part of a soundfont");
  if (samplesAt + sampleBytes > riffEnd) Refuse("a chunk reaches past the end of the file");
  // Version 3 files hold compressed samples, addressed in bytes.
  for (std::size_t at = 12; at + 10 <= info.size();) {
    if (std::memcmp(&info[at], "ifil", 4) == 0 && U16(&info[at + 8]) >= 3)
      Refuse("its samples are compressed");
    at += 8 + U32(&info[at + 4]) + (U32(&info[at + 4]) & 1);
  }

  const Hydra hydra = ReadHydra(pdta);
  // Presets, by the notes each plays.
  std::vector<Kept> presets;
  std::map<std::size_t, std::set<KeyVelocity>> toInstruments;
  // The last record is the terminal one and no preset.
  for (std::size_t preset = 0; preset + 1 < hydra.presets.Count(); ++preset) {
    const std::uint8_t* record = hydra.presets.Record(preset);
    std::set<KeyVelocity> played;
    // Gathers the key and velocity pairs played on this preset's program and bank; the set drops
    // repeats.
    for (const PlayedNotes::Note& note : notes.Notes())
      if (note.program == U16(record + 20) && note.bank == U16(record + 22))
        played.emplace(note.key, note.velocity);
    if (played.empty()) continue;
    presets.push_back(Select(preset,
                             ZonesOf(hydra.presets, kPresetBagAt, preset, hydra.presetBags,
                                     hydra.presetMods, hydra.presetGens, kInstrumentGen),
                             played, hydra.presetGens, hydra.instruments.Count(), toInstruments));
  }
  // Instruments, by the notes that arrive from the presets.
  std::vector<Kept> instruments;
  std::map<std::size_t, std::set<KeyVelocity>> toSamples;
  // Runs after the preset loop is done, because an instrument's notes are complete only once all
  // presets have added theirs.
  for (const auto& [instrument, arriving] : toInstruments)
    instruments.push_back(
        Select(instrument,
               ZonesOf(hydra.instruments, kInstrumentBagAt, instrument, hydra.instrumentBags,
                       hydra.instrumentMods, hydra.instrumentGens, kSampleGen),
               arriving, hydra.instrumentGens, hydra.samples.Count(), toSamples));

  // Samples, each with its loop and its guard points, packed in their order.
  const std::map<std::size_t, std::size_t> sampleNumbers = Renumbering(toSamples);
  // A sample point is two bytes. Headers count in points, file offsets in bytes, hence the factors
  // of 2 below.
  const std::uint64_t pointCount = sampleBytes / 2;
  std::vector<std::uint8_t> headers, points;
  for (const auto& [old, renumbered] : sampleNumbers) {
    const std::uint8_t* record = hydra.samples.Record(old);
    std::array<std::uint32_t, 4> at{U32(record + 20), U32(record + 24), U32(record + 28),
                                    U32(record + 32)};  // start, end, loop start, loop end
    if ((U16(record + 44) & (kCompressedSample | kRomSample)) != 0)
      Refuse("its samples are compressed or in ROM");
    if (at[0] > at[1] || *std::max_element(at.begin(), at.end()) > pointCount)
      Refuse("a sample reaches past the sample data");
    // The loop may lie outside the sample's start and end, so the range copied spans the lowest to
    // the highest of the four positions.
    const std::uint64_t low = *std::min_element(at.begin(), at.end());
    // Stops at 0, since the unsigned subtraction would otherwise wrap for a sample near the start
    // of the data.
    const std::uint64_t from = low > kGuardPoints ? low - kGuardPoints : 0;
    const std::uint64_t to =
        std::min<std::uint64_t>(pointCount, *std::max_element(at.begin(), at.end()) + kGuardPoints);
    const std::uint64_t placed = points.size() / 2;
    points.resize(points.size() + (to - from) * 2);
    file.ReadInto(samplesAt + from * 2, &points[placed * 2], (to - from) * 2);
    Append(headers, record, kSampleSize);
    // Moves the four positions by one offset. A sample at 1000 to 5000 is copied from 954; placed
    // at point 200, its start becomes 1000 - 954 + 200 = 246 and its end 4246.
    for (std::size_t i = 0; i < at.size(); ++i)
      Put32(&headers[headers.size() - kSampleSize + 20 + 4 * i],
            static_cast<std::uint32_t>(at[i] - from + placed));
    // The linked sample must follow the renumbering too; when it was not kept, the link becomes 0.
    const auto link = sampleNumbers.find(U16(record + 42));
    Put16(&headers[headers.size() - kSampleSize + 42],
          link != sampleNumbers.end() ? link->second : 0);
  }
  Append(headers, hydra.samples.Record(hydra.samples.Count() - 1), kSampleSize);

  const TablesOut presetTables = Write(presets, hydra.presets, kPresetBagAt, hydra.presetMods,
                                       hydra.presetGens, Renumbering(toInstruments));
  const TablesOut instrumentTables =
      Write(instruments, hydra.instruments, kInstrumentBagAt, hydra.instrumentMods,
            hydra.instrumentGens, sampleNumbers);
  const std::array<std::pair<std::string_view, const std::vector<std::uint8_t>*>, 9> tables{{
      {"phdr", &presetTables.items},
      {"pbag", &presetTables.bags},
      {"pmod", &presetTables.mods},
      {"pgen", &presetTables.gens},
      {"inst", &instrumentTables.items},
      {"ibag", &instrumentTables.bags},
      {"imod", &instrumentTables.mods},
      {"igen", &instrumentTables.gens},
      {"shdr", &headers},
  }};
  // Begins with the four bytes of the list's type, then adds an eight-byte header for each table.
  std::size_t pdtaSize = 4;
  for (const auto& [id, bytes] : tables) pdtaSize += 8 + bytes->size();

  std::vector<std::uint8_t> out;
  out.reserve(12 + info.size() + 20 + points.size() + 8 + pdtaSize);
  // The 20 bytes are the sample list's header (8), its type (4) and the inner chunk's header (8).
  // The 4 is the form type, and the later 8 the header of the preset list.
  AppendChunkHeader(out, "RIFF", 4 + info.size() + 20 + points.size() + 8 + pdtaSize);
  Append(out, reinterpret_cast<const std::uint8_t*>("sfbk"), 4);
  Append(out, info.data(), info.size());
  AppendChunkHeader(out, "LIST", 12 + points.size());
  // Writes the list's type and the inner chunk's id together; the size follows by hand.
  Append(out, reinterpret_cast<const std::uint8_t*>("sdtasmpl"), 8);
  out.resize(out.size() + 4);
  Put32(&out[out.size() - 4], static_cast<std::uint32_t>(points.size()));
  Append(out, points.data(), points.size());
  AppendChunkHeader(out, "LIST", pdtaSize);
  Append(out, reinterpret_cast<const std::uint8_t*>("pdta"), 4);
  for (const auto& [id, bytes] : tables) {
    AppendChunkHeader(out, id, bytes->size());
    Append(out, bytes->data(), bytes->size());
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> SoundfontSubset::Cut(const std::string& path, const PlayedNotes& notes,
                                               std::string& why) {
  // Only a Refusal becomes a reason; other exceptions, such as running out of memory, pass on to
  // the caller. On success `why` is left untouched.
  try {
    return CutFile(path, notes);
  } catch (const Refusal& refusal) {
    why = "the soundfont " + path + " cannot be cut: " + refusal.why;
    return {};
  }
}

}  // namespace swish
