#pragma once
// WebSynthMusic: the music bus in the page, played by FluidSynth built for the browser (the npm
// package js-synthesizer) with the same General MIDI soundfont as the desktop (TimGM6mb). The
// synthesiser and the soundfont are fetched once the music is asked for, after the first frame
// (WebSynthMusic.js); until they are in, the music is silent and the game plays on without it,
// and the song playing then starts from its top. Our own sequencer feeds the synthesiser the
// song's notes, and each render asks it for the frames at once, so the game's mixer mixes the
// music under its sounds as on the desktop.
#include <memory>
#include <string>

#include "platform/audio/MusicSource.h"
#include "platform/audio/SongSequencer.h"

namespace swish {

class WebSynthMusic final : public MusicSource, private SongSequencer::Sink {
 public:
  // Starts fetching the synthesiser and the soundfont; null, with the reason in `why`, when
  // the page cannot.
  static std::unique_ptr<WebSynthMusic> Load(std::string& why);

  void Play(const SongTimeline* song) override;
  bool Render(float* stereo, int frames) override;

 private:
  WebSynthMusic() = default;
  void SetUp(const Song::Instrument& instrument) override;
  void NoteOn(int channel, int key, int velocity) override;
  void NoteOff(int channel, int key) override;

  SongSequencer sequencer_;
  const SongTimeline* song_ = nullptr;
  bool ready_ = false;  // the synthesiser has its soundfont
  int tailFrames_ = 0;  // frames still rendered after the last note, for the reverb to ring out
};

}  // namespace swish
