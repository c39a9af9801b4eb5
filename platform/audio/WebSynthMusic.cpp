#include "platform/audio/WebSynthMusic.h"

#include "platform/audio/AudioFormat.h"
#include "platform/audio/PlayedNotes.h"
#include "platform/audio/Song.h"

// Defined in WebSynthMusic.js.
extern "C" {
// Starts fetching; 0 when the page cannot fetch at all.
int swishline_music_load(int sampleRate);
int swishline_music_ready();
void swishline_music_set_up(int channel, int bank, int program, int volume, int pan, int reverb);
void swishline_music_note_on(int channel, int key, int velocity);
void swishline_music_note_off(int channel, int key);
void swishline_music_all_notes_off();
// Whether a voice still sounds.
int swishline_music_sounding();
// Writes `frames` interleaved stereo frames into `stereo`.
void swishline_music_render(float* stereo, int frames);
}

namespace swish {

namespace {
// How long the music goes on rendering after its last note, for a reverb tail.
constexpr int kTailFrames = 2 * kAudioSampleRate;
}  // namespace

std::unique_ptr<WebSynthMusic> WebSynthMusic::Load(std::string& why) {
  if (!swishline_music_load(kAudioSampleRate)) {
    why = "the page cannot fetch the synthesiser";
    return nullptr;
  }
  return std::unique_ptr<WebSynthMusic>(new WebSynthMusic());
}

void WebSynthMusic::Play(const SongTimeline* song) {
  song_ = song;
  if (!ready_) return;  // it starts from its top once the synthesiser is in
  // Notes still sounding are released, not cut: the old song's tail overlaps the new start.
  swishline_music_all_notes_off();
  sequencer_.Start(song, *this);
  tailFrames_ = kTailFrames;
}

void WebSynthMusic::SetUp(const Song::Instrument& instrument) {
  swishline_music_set_up(instrument.channel, PlayedNotes::BankOf(instrument.channel),
                         instrument.program, instrument.volume, instrument.pan, instrument.reverb);
}

void WebSynthMusic::NoteOn(int channel, int key, int velocity) {
  swishline_music_note_on(channel, key, velocity);
}

void WebSynthMusic::NoteOff(int channel, int key) { swishline_music_note_off(channel, key); }

bool WebSynthMusic::Render(float* stereo, int frames) {
  if (!ready_) {
    if (!swishline_music_ready()) return false;
    ready_ = true;
    Play(song_);
  }
  if (!sequencer_.Playing()) {
    if (swishline_music_sounding()) tailFrames_ = kTailFrames;
    if (tailFrames_ <= 0) return false;
    tailFrames_ -= frames;
  }
  for (int done = 0; done < frames;) {
    const int run = sequencer_.Next(frames - done, *this);
    swishline_music_render(stereo + 2 * done, run);
    done += run;
  }
  return true;
}

}  // namespace swish
