#pragma once
// FluidSynthMusic: the music bus played by FluidSynth, a General MIDI synthesiser, with a
// General MIDI soundfont from the system (TimGM6mb, Debian's timgm6mb-soundfont). Our own
// sequencer feeds it the song's notes on the audio thread, sample-accurately. The library is
// loaded with the first soundfont (FluidSynthLibrary.h).
#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/FluidSynthLibrary.h"
#include "platform/audio/MusicSource.h"
#include "platform/audio/SongSequencer.h"

namespace swish {

class FluidSynthMusic final : public MusicSource, private SongSequencer::Sink {
 public:
  // The soundfonts looked for, in order, when none is named.
  static std::vector<std::string> SystemSoundfonts();

  // Loads the first soundfont of `paths` that exists; null, with the reason in `error`, when
  // none can be loaded or FluidSynth is missing. Call before any thread renders.
  static std::unique_ptr<FluidSynthMusic> Load(const std::vector<std::string>& paths,
                                               std::string& error);
  ~FluidSynthMusic() override;
  FluidSynthMusic(const FluidSynthMusic&) = delete;
  FluidSynthMusic& operator=(const FluidSynthMusic&) = delete;

  void Play(const SongTimeline* song) override;
  bool Render(float* stereo, int frames) override;

 private:
  FluidSynthMusic(const FluidSynthLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth,
                  int soundfont);

  void SetUp(const Song::Instrument& instrument) override;
  void NoteOn(int channel, int key, int velocity) override;
  void NoteOff(int channel, int key) override;

  const FluidSynthLibrary& fluid_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  int soundfont_;
  SongSequencer sequencer_;
  int tailFrames_ = 0;  // frames still rendered after the last note, for the reverb to ring out
};

}  // namespace swish
