/*
 * Composes five eight-bar songs as note data and hands them to the audio service. Each song
 * function fills its own SongWriter: instruments are assigned to channels first, a loop then lays
 * down chords and bass bar by bar, and melody lines and drum grids go on top. Time is counted in
 * beats from the start of the song, so bar n begins at beat 4n and a song lasts 32 beats. Melody
 * texts start at beats 0, 8, 16 and 24, so each has to add up to eight beats to meet the next
 * without a gap or overlap.
 */
#include "content/audio/EnvironmentSongs.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/audio/SongWriter.h"
#include "game/audio/Cue.h"
#include "platform/audio/Audio.h"

namespace swish {

namespace {

// General MIDI programs (numbered from 0) and drum keys used below.
enum Program {
  kElectricPiano = 4,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kMarimba = 12,
  kNylonGuitar = 24,
  kSteelGuitar = 25,
  kAcousticBass = 32,
  kFingeredBass = 33,
  kPickedBass = 34,
  kFretlessBass = 35,
  kSynthBass = 38,
  kMutedTrumpet = 59,
  kSawLead = 81,
  kWarmPad = 89,
  kPolySynth = 90,
  kWhistle = 78,
  kSteelDrums = 114,
};
enum DrumKey {
  kKick = 36,
  kSideStick = 37,
  kSnare = 38,
  kClap = 39,
  kClosedHat = 42,
  kOpenHat = 46,
  kTambourine = 54,
  kHighConga = 62,
  kLowConga = 64,
  kMaracas = 70,
  kClaves = 75,
};

// One chord of a progression: the chord voiced for the comping part, and the bass root.
struct Bar {
  // MIDI keys, lowest first: a strum starts them in this order, and Beach takes the last as the
  // top note.
  std::vector<int> chord;
  int root;
};

// City streets: a laid-back funk groove in A minor, electric piano stabs under a muted trumpet.
Song City() {
  SongWriter w(96.0, 8);
  w.Instrument(0, kElectricPiano, 82, 52);
  w.Instrument(1, kFingeredBass, 104);
  w.Instrument(2, kMutedTrumpet, 92, 76, 55);
  w.Instrument(SongWriter::kDrums, 0, 100);
  // Four chords that the loop plays twice, bars 4 to 7 taking entries 0 to 3 again through bar %
  // 4.
  const Bar bars[] = {{{57, 60, 64, 67}, 45},
                      {{60, 64, 66, 69}, 38},
                      {{53, 57, 60, 64}, 41},
                      {{56, 62, 64, 71}, 40}};
  for (int bar = 0; bar < 8; ++bar) {
    const Bar& b = bars[bar % 4];
    const double at = 4.0 * bar;
    // Stabs of 0.4 beats stop short of the next one, the closest being half a beat apart, which
    // keeps them clipped; the downbeat is the loudest.
    for (double stab : {0.0, 1.5, 3.0, 3.5})
      w.Chord(0, at + stab, 0.4, b.chord, stab == 0.0 ? 78 : 64);
    // Offsets are semitones above the root: 12 the octave, 7 the fifth, 10 the minor seventh. Over
    // the root 45 the bar runs 45, 45, 57, 52, 45, 55, with the root notes accented.
    for (auto [beat, beats, offset] :
         {std::tuple{0.0, 0.5, 0}, std::tuple{0.75, 0.25, 0}, std::tuple{1.5, 0.25, 12},
          std::tuple{2.0, 0.5, 7}, std::tuple{3.0, 0.25, 0}, std::tuple{3.5, 0.5, 10}})
      w.Chord(1, at + beat, beats, {b.root + offset}, offset == 0 ? 100 : 84);
  }
  const char* hookA = "E5:0.5 G5:0.5 A5:1 G5:0.5 E5:0.5 -:1 | D5:0.5 E5:0.5 C5:0.5 A4:1.5 -:1";
  w.Line(2, 0.0, hookA, 92);
  w.Line(2, 8.0, "C5:0.5 D5:0.5 E5:0.5 F5:0.5 E5:1 D5:1 | B4:0.5 C5:0.5 D5:0.5 E5:1.5 -:1", 88);
  w.Line(2, 16.0, hookA, 92);
  w.Line(2, 24.0, "C5:0.5 D5:0.5 E5:0.5 A5:0.5 G5:1 E5:1 | D5:0.5 B4:0.5 G#4:0.5 B4:1.5 -:1", 90);
  // Sixteen characters make one bar, four to the beat: hits at steps 0, 7 and 10 fall on beats 0,
  // 1.75 and 2.5.
  w.Drum(kKick, "X......x..x.....", 0, 8);
  w.Drum(kSnare, "....X.......X...", 0, 8);
  w.Drum(kClosedHat, "x.o.x.o.x.o.x.o.", 0, 8);
  w.Drum(kOpenHat, "..............o.", 0, 8);
  return w.song();
}

// The island: a sunny calypso in C, steel drums over rolling marimba and hand percussion.
Song Island() {
  SongWriter w(108.0, 8);
  w.Instrument(0, kSteelDrums, 96, 70, 50);
  w.Instrument(1, kMarimba, 78, 50);
  w.Instrument(2, kAcousticBass, 100);
  w.Instrument(SongWriter::kDrums, 0, 92);
  // Chord tones for the marimba's eighth-note roll, and the bass root.
  const Bar bars[] = {{{60, 64, 67}, 36}, {{60, 65, 69}, 41}, {{59, 62, 67}, 43},
                      {{60, 64, 67}, 36}, {{57, 60, 64}, 45}, {{57, 60, 65}, 41},
                      {{59, 62, 65}, 43}, {{60, 64, 67}, 36}};
  for (int bar = 0; bar < 8; ++bar) {
    const Bar& b = bars[bar];
    const double at = 4.0 * bar;
    const std::vector<int>& tones = b.chord;
    // Up through the chord to the octave of its lowest tone and back: bar 0 gives 60, 64, 67, 72,
    // 67, 64, 60, 67. It reads tones 0 to 2, so a chord here needs at least three keys.
    const int roll[] = {tones[0], tones[1], tones[2], tones[0] + 12,
                        tones[2], tones[1], tones[0], tones[2]};
    for (int i = 0; i < 8; ++i) w.Chord(1, at + 0.5 * i, 0.45, {roll[i]}, i % 2 == 0 ? 80 : 62);
    for (auto [beat, beats, offset] : {std::tuple{0.0, 0.75, 0}, std::tuple{1.5, 0.5, 7},
                                       std::tuple{2.0, 0.75, 0}, std::tuple{3.0, 0.5, 7}})
      w.Chord(2, at + beat, beats, {b.root + offset}, beat == 0.0 ? 104 : 88);
  }
  w.Line(0, 0.0, "E5:0.5 G5:0.5 C6:0.75 B5:0.25 A5:0.5 G5:1.5 | F5:0.5 A5:0.5 C6:0.5 A5:0.5 G5:2",
         96);
  w.Line(0, 8.0, "D5:0.5 F5:0.5 G5:0.5 B5:0.5 D6:1 B5:1 | C6:1.5 G5:0.5 E5:2", 92);
  w.Line(0, 16.0, "A5:0.5 C6:0.5 E6:0.75 D6:0.25 C6:0.5 A5:1.5 | F5:0.5 A5:0.5 C6:0.5 D6:0.5 C6:2",
         96);
  w.Line(0, 24.0, "B5:0.5 A5:0.5 G5:0.5 F5:0.5 D5:1 G5:1 | C6:2 -:2", 92);
  w.Drum(kKick, "x.......x.......", 0, 8);
  w.Drum(kLowConga, "x.....x...x.....", 0, 8);
  w.Drum(kHighConga, "....x..x....x.x.", 0, 8);
  // Hits at steps 0, 3, 6, 10 and 12 are the 3-2 son clave squeezed into one bar of sixteenths.
  w.Drum(kClaves, "x..x..x...x.x...", 0, 8);
  w.Drum(kMaracas, "xoxoxoxoxoxoxoxo", 0, 8);
  return w.song();
}

// The rooftops at dusk: slow, warm jazz chords in D minor, a vibraphone humming over them.
Song Rooftops() {
  SongWriter w(84.0, 8);
  w.Instrument(0, kElectricPiano, 76, 54, 60);
  w.Instrument(1, kWarmPad, 58, 64, 70);
  w.Instrument(2, kFretlessBass, 100);
  w.Instrument(3, kVibraphone, 90, 78, 65);
  w.Instrument(SongWriter::kDrums, 0, 84);
  // The voicings leave out the root, which the bass supplies: F, A, C, E over the D of key 38 is
  // heard as D minor ninth. The last chord has three keys; Chord takes any number.
  const Bar bars[] = {
      {{53, 57, 60, 64}, 38}, {{53, 59, 64, 69}, 43}, {{52, 55, 59, 62}, 36}, {{55, 61, 65}, 45}};
  for (int bar = 0; bar < 8; ++bar) {
    const Bar& b = bars[bar % 4];
    const double at = 4.0 * bar;
    // A strum of 0.03 rolls the chord: the fourth key starts 0.09 beats after the first, and all
    // end together.
    w.Chord(0, at, 1.5, b.chord, 70, 0.03);
    w.Chord(0, at + 2.5, 1.5, b.chord, 58, 0.03);
    w.Chord(1, at, 4.0, b.chord, 60);
    w.Chord(2, at, 1.5, {b.root}, 96);
    w.Chord(2, at + 2.5, 0.5, {b.root + 7}, 80);
    w.Chord(2, at + 3.0, 1.0, {b.root + 12}, 84);
  }
  const char* phrase = "A4:1.5 C5:0.5 D5:1 -:1 | E5:0.5 D5:0.5 C5:0.5 A4:0.5 G4:2";
  w.Line(3, 0.0, phrase, 84);
  w.Line(3, 8.0, "-:1 G4:0.5 A4:0.5 B4:1 D5:1 | C#5:1.5 E5:0.5 A4:2", 80);
  w.Line(3, 16.0, phrase, 84);
  w.Line(3, 24.0, "-:1 E5:0.5 F5:0.5 G5:1 E5:1 | C#5:1 A4:1 -:2", 80);
  w.Drum(kKick, "X.....x...X.....", 0, 8);
  w.Drum(kSideStick, "....x.......x...", 0, 8);
  w.Drum(kClosedHat, "o.o.o.o.o.o.o.oo", 0, 8);
  return w.song();
}

// The boulevard at night: a driving synth-wave pulse in A minor with a bright saw lead.
Song Boulevard() {
  SongWriter w(112.0, 8);
  w.Instrument(0, kSynthBass, 96);
  w.Instrument(1, kPolySynth, 66, 64, 60);
  w.Instrument(2, kSawLead, 80, 72, 55);
  w.Instrument(SongWriter::kDrums, 0, 96);
  const Bar bars[] = {
      {{57, 60, 64}, 45}, {{53, 57, 60}, 41}, {{55, 60, 64}, 36}, {{55, 59, 62}, 43}};
  for (int bar = 0; bar < 8; ++bar) {
    const Bar& b = bars[bar % 4];
    const double at = 4.0 * bar;
    w.Chord(1, at, 4.0, b.chord, 64);
    // Semitones added to a bass an octave under the table's root: bar 0, with root 45, plays 33,
    // 33, 45, 33, 33, 45, 33, 45.
    const int pulse[] = {0, 0, 12, 0, 0, 12, 0, 12};
    for (int i = 0; i < 8; ++i)
      w.Chord(0, at + 0.5 * i, 0.4, {b.root - 12 + pulse[i]}, i % 2 ? 80 : 100);
  }
  const char* hook = "E5:1 A5:1 G5:0.5 E5:0.5 D5:1 | C5:1 D5:0.5 E5:1.5 -:1";
  w.Line(2, 0.0, hook, 88);
  w.Line(2, 8.0, "E5:1 G5:1 C6:1 B5:0.5 G5:0.5 | B5:1 A5:0.5 G5:1.5 -:1", 86);
  w.Line(2, 16.0, hook, 88);
  w.Line(2, 24.0, "E5:1 A5:1 C6:1 D6:1 | B5:1.5 G5:0.5 A5:2", 90);
  w.Drum(kKick, "X...x...X...x...", 0, 8);
  w.Drum(kClap, "....X.......X...", 0, 8);
  w.Drum(kClosedHat, "..x...x...x...x.", 0, 8);
  // Bar ranges exclude their end, so these two calls put one open hat in bar 3 and one in bar 7,
  // the last bar of each four-bar round.
  w.Drum(kOpenHat, "..............x.", 3, 4);
  w.Drum(kOpenHat, "..............x.", 7, 8);
  return w.song();
}

// The beach: a carefree strummed pop tune in G with a whistled melody.
Song Beach() {
  SongWriter w(120.0, 8);
  w.Instrument(0, kSteelGuitar, 84, 50);
  w.Instrument(1, kPickedBass, 100);
  w.Instrument(2, kWhistle, 80, 74, 50);
  w.Instrument(3, kGlockenspiel, 54, 84, 60);
  w.Instrument(SongWriter::kDrums, 0, 92);
  const Bar bars[] = {{{55, 59, 62, 67}, 43},
                      {{50, 57, 62, 66}, 38},
                      {{52, 59, 64, 67}, 40},
                      {{48, 55, 60, 64}, 36}};
  for (int bar = 0; bar < 8; ++bar) {
    const Bar& b = bars[bar % 4];
    const double at = 4.0 * bar;
    for (auto [beat, velocity] : {std::pair{0.0, 86}, std::pair{1.0, 74}, std::pair{1.5, 60},
                                  std::pair{2.5, 62}, std::pair{3.0, 76}, std::pair{3.5, 60}})
      w.Chord(0, at + beat, 0.5, b.chord, velocity, 0.015);
    for (auto [beat, beats, offset] : {std::tuple{0.0, 0.75, 0}, std::tuple{1.5, 0.5, 0},
                                       std::tuple{2.0, 0.75, 7}, std::tuple{3.5, 0.5, 0}})
      w.Chord(1, at + beat, beats, {b.root + offset}, beat == 0.0 ? 104 : 86);
    // An echo of the chord's top key an octave up, 67 becoming 79 in bar 0, on the bar's last half
    // beat.
    w.Chord(3, at + 3.5, 0.5, {b.chord.back() + 12}, 60);
  }
  const char* phrase = "B4:0.5 D5:0.5 G5:1 F#5:0.5 G5:0.5 A5:1 | F#5:1 D5:1 A4:2";
  w.Line(2, 0.0, phrase, 86);
  w.Line(2, 8.0, "G4:0.5 B4:0.5 E5:1 D5:0.5 E5:0.5 G5:1 | E5:1.5 D5:0.5 C5:2", 84);
  w.Line(2, 16.0, phrase, 86);
  w.Line(2, 24.0, "G5:0.5 A5:0.5 B5:1 A5:0.5 G5:0.5 E5:1 | D5:1 B4:1 G4:2", 86);
  w.Drum(kKick, "X.......x.x.....", 0, 8);
  w.Drum(kClap, "....X.......X...", 0, 8);
  w.Drum(kTambourine, "..x...x...x...x.", 0, 8);
  w.Drum(kClosedHat, "x.x.x.x.x.x.x.x.", 0, 8);
  return w.song();
}

}  // namespace

// Any number outside 1 to 5 yields a default-constructed Song and no error.
Song MakeEnvironmentSong(int environment) {
  switch (environment) {
    case 1:
      return City();
    case 2:
      return Island();
    case 3:
      return Rooftops();
    case 4:
      return Boulevard();
    case 5:
      return Beach();
    default:
      return {};
  }
}

void AddEnvironmentSongs(Audio& audio) {
  // Songs are built here, at registration. The bound has to keep step with the switch in
  // MakeEnvironmentSong: a case beyond it would go unregistered, and a bound past the cases would
  // register a default-constructed song.
  for (int environment = 1; environment <= 5; ++environment)
    audio.AddSong(std::string(EnvironmentSong(environment)), MakeEnvironmentSong(environment));
}

}  // namespace swish
