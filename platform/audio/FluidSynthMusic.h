#pragma once
// FluidSynthMusic: the music bus played by FluidSynth, a General MIDI synthesiser, with a
// General MIDI soundfont from the system (TimGM6mb, Debian's timgm6mb-soundfont). Our own
// sequencer feeds it the song's notes on the audio thread, sample-accurately. The library is
// loaded with the first soundfont (FluidSynthLibrary.h). Told the notes the songs play, it
// holds only the part of the soundfont they sound (SoundfontSubset.h), which plays them
// sample for sample as the whole file does.
#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/FluidSynthLibrary.h"
#include "platform/audio/MusicSource.h"
#include "platform/audio/PlayedNotes.h"
#include "platform/audio/SongSequencer.h"

namespace swish {

class FluidSynthMusic final : public MusicSource, private SongSequencer::Sink {
 public:
  // The soundfonts looked for, in order, when none is named.
  static std::vector<std::string> SystemSoundfonts();

  // Loads the first soundfont of `paths` that exists, only what `notes` sound when given (the
  // whole file when it cannot be cut); null, with the reason in `error`, when none can be
  // loaded or FluidSynth is missing. Call before any thread renders.
  static std::unique_ptr<FluidSynthMusic> Load(const std::vector<std::string>& paths,
                                               std::string& error,
                                               const PlayedNotes* notes = nullptr);
  ~FluidSynthMusic() override;
  FluidSynthMusic(const FluidSynthMusic&) = delete;
  FluidSynthMusic& operator=(const FluidSynthMusic&) = delete;

  void Play(const SongTimeline* song) override;
  bool Render(float* stereo, int frames) override;

  // True when it holds only a part of the soundfont: the part the notes it was given sound.
  bool HoldsPart() const { return part_; }

 private:
  FluidSynthMusic(const FluidSynthLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth,
                  int soundfont, bool part);

  void SetUp(const Song::Instrument& instrument) override;
  void NoteOn(int channel, int key, int velocity) override;
  void NoteOff(int channel, int key) override;

  const FluidSynthLibrary& fluid_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  int soundfont_;
  bool part_;
  SongSequencer sequencer_;
  int tailFrames_ = 0;  // frames still rendered after the last note, for the reverb to ring out
};

}  // namespace swish
