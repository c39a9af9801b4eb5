/*
 * Turns compact text and key lists into timed notes of one Song. The constructor sets tempo and
 * length, and Line, Chord and Drum append notes at absolute beats, so no call relies on where
 * another stopped. Keeping notes within the song's length is up to the caller.
 */
#include "content/audio/SongWriter.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/services/FloatText.h"

namespace swish {

int NoteKey(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  const auto fail = [&] { return std::invalid_argument("not a note: " + std::string(name)); };
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw fail();
  int key = kSteps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') key += name[at++] == '#' ? 1 : -1;
  int octave = 0;
  const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  // The octave has to use up the rest of the name, so "C4x" fails, as does "C#" with no digits.
  if (error != std::errc() || end != name.data() + name.size()) throw fail();
  // For "Bb2" this is 11 - 1 + 12 * 3 = 46.
  return key + 12 * (octave + 1);
}

SongWriter::SongWriter(double beatsPerMinute, int bars) : bars_(bars) {
  song_.beatsPerMinute = beatsPerMinute;
  song_.lengthBeats = 4.0 * bars;
}

void SongWriter::Instrument(int channel, int program, int volume, int pan, int reverb) {
  song_.instruments.push_back({channel, program, volume, pan, reverb});
}

double SongWriter::Line(int channel, double beat, std::string_view notes, int velocity) {
  while (!notes.empty()) {
    const std::size_t space = notes.find(' ');
    const std::string_view token = notes.substr(0, space);
    notes = space == std::string_view::npos ? std::string_view{} : notes.substr(space + 1);
    if (token.empty() || token == "|") continue;
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos)
      throw std::invalid_argument("no length: " + std::string(token));
    const std::optional<double> read = ReadDouble(token.substr(colon + 1));
    // Written as a negation so that NaN is refused too.
    if (!read || !(*read > 0.0)) throw std::invalid_argument("bad length: " + std::string(token));
    const double beats = *read;
    const std::string_view name = token.substr(0, colon);
    // Sounding 95% of its length parts a note from the next, yet beat advances in full: E5:0.5
    // sounds for 0.475 beats.
    if (name != "-") song_.Add(channel, beat, beats * 0.95, NoteKey(name), velocity);
    beat += beats;
  }
  return beat;
}

void SongWriter::Chord(int channel, double beat, double beats, const std::vector<int>& keys,
                       int velocity, double strum) {
  double offset = 0.0;
  for (int key : keys) {
    // Later keys are shortened by their delay so that all end together, which needs the last delay
    // to stay below beats.
    song_.Add(channel, beat + offset, beats - offset, key, velocity);
    offset += strum;
  }
}

void SongWriter::Drum(int key, std::string_view grid, int fromBar, int toBar) {
  if (grid.empty()) return;
  for (int step = fromBar * 16; step < toBar * 16; ++step) {
    // Counting from fromBar starts the grid afresh there: for bar 3, step 62 reads character 14
    // and lands on beat 15.5.
    const char hit = grid[static_cast<std::size_t>(step - fromBar * 16) % grid.size()];
    const int velocity = hit == 'X' ? 115 : hit == 'x' ? 88 : hit == 'o' ? 58 : 0;
    if (velocity > 0) song_.Add(kDrums, step * 0.25, 0.25, key, velocity);
  }
}

}  // namespace swish
