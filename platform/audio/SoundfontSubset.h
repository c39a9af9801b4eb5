#pragma once
// SoundfontSubset: a SoundFont 2 file cut down to what a set of notes can sound: the presets
// the notes play; of those, the zones whose key and velocity ranges take one of the notes; the
// instruments those zones reach and, of theirs, the zones that take one of the notes arriving;
// and the samples those play. Generators, modulators and sample data are copied unchanged, each
// sample with its loop and the points the format keeps around it, so a synthesiser plays each
// of the notes exactly as from the whole file while holding only a part of it.
//
// Zones are read as the format has it: a key range counts only as a zone's first generator, a
// velocity range only first or after the key range, and a zone that ends without its
// instrument (or sample) is the global zone when it comes first and is ignored elsewhere.
// Whatever cannot be cut exactly (compressed or 24-bit samples, a damaged file) is refused, and
// the caller loads the whole file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/PlayedNotes.h"

namespace swish {

class SoundfontSubset {
 public:
  // The subset as the bytes of a SoundFont 2 file; empty, with the reason in `why`, when the
  // file at `path` cannot be cut.
  static std::vector<std::uint8_t> Cut(const std::string& path, const PlayedNotes& notes,
                                       std::string& why);
};

}  // namespace swish
