#include "platform/audio/FluidSynthMusic.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/audio/AudioFormat.h"

namespace swish {

namespace {

// After the last note ends, the reverb rings for about this long.
constexpr int kTailFrames = 2 * kAudioSampleRate;

// FluidSynth writes its own warnings (a missing preset, a voice stolen) to standard error;
// the game reports what matters itself.
void Quiet(int, const char*, void*) {}

void SilenceLibraryLog() {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, Quiet, nullptr);
}

// FluidSynth reads a soundfont's samples in an OpenMP team as wide as the machine, whose
// threads then spin for a while waiting for more work. The wait policy is read from the
// environment when libgomp is loaded, before main, so it cannot be set from here; a team of
// one, asked for on the loading thread, starts no threads at all. Looked up, not linked:
// a FluidSynth built without OpenMP has no such call, and needs none.
void OneOpenMpThread() {
  using SetThreads = void (*)(int);
  if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
}

}  // namespace

std::vector<std::string> FluidSynthMusic::SystemSoundfonts() {
  // Debian's TimGM6mb first, so the music sounds the same everywhere; then whatever General
  // MIDI soundfont the system chose as its default.
  return {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf3/default-GM.sf3"};
}

std::unique_ptr<FluidSynthMusic> FluidSynthMusic::Load(const std::vector<std::string>& paths,
                                                       std::string& error) {
  std::string found;
  for (const std::string& path : paths) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) {
      found = path;
      break;
    }
  }
  if (found.empty()) {
    error = "no General MIDI soundfont";
    for (std::size_t i = 0; i < paths.size(); ++i) error += (i == 0 ? " at " : " or ") + paths[i];
    return nullptr;
  }
  SilenceLibraryLog();
  OneOpenMpThread();
  fluid_settings_t* settings = new_fluid_settings();
  if (settings == nullptr) {
    error = "the synthesiser cannot start";
    return nullptr;
  }
  fluid_settings_setnum(settings, "synth.sample-rate", kAudioSampleRate);
  fluid_settings_setnum(settings, "synth.gain", 1.0);
  fluid_settings_setint(settings, "synth.polyphony", 96);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  // Only the audio thread plays it once it is loaded.
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (synth == nullptr) {
    delete_fluid_settings(settings);
    error = "the synthesiser cannot start";
    return nullptr;
  }
  const int soundfont = fluid_synth_sfload(synth, found.c_str(), 1);
  if (soundfont == FLUID_FAILED) {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    error = "the soundfont " + found + " cannot be read";
    return nullptr;
  }
  return std::unique_ptr<FluidSynthMusic>(new FluidSynthMusic(settings, synth, soundfont));
}

FluidSynthMusic::FluidSynthMusic(fluid_settings_t* settings, fluid_synth_t* synth, int soundfont)
    : settings_(settings), synth_(synth), soundfont_(soundfont) {}

FluidSynthMusic::~FluidSynthMusic() {
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

void FluidSynthMusic::Play(const SongTimeline* song) {
  // Notes still sounding are released, not cut: the old song's tail overlaps the new start.
  fluid_synth_all_notes_off(synth_, -1);
  sequencer_.Start(song, *this);
  tailFrames_ = kTailFrames;
}

void FluidSynthMusic::SetUp(const Song::Instrument& instrument) {
  const int channel = instrument.channel;
  const int bank = channel == 9 ? 128 : 0;  // channel 10 of General MIDI: the drum kit
  fluid_synth_program_select(synth_, channel, soundfont_, bank, instrument.program);
  fluid_synth_cc(synth_, channel, 7, instrument.volume);
  fluid_synth_cc(synth_, channel, 10, instrument.pan);
  fluid_synth_cc(synth_, channel, 91, instrument.reverb);
}

void FluidSynthMusic::NoteOn(int channel, int key, int velocity) {
  fluid_synth_noteon(synth_, channel, key, velocity);
}

void FluidSynthMusic::NoteOff(int channel, int key) { fluid_synth_noteoff(synth_, channel, key); }

bool FluidSynthMusic::Render(float* stereo, int frames) {
  if (!sequencer_.Playing()) {
    if (fluid_synth_get_active_voice_count(synth_) > 0) tailFrames_ = kTailFrames;
    if (tailFrames_ <= 0) return false;
    tailFrames_ -= frames;
  }
  for (int done = 0; done < frames;) {
    const int run = sequencer_.Next(frames - done, *this);
    fluid_synth_write_float(synth_, run, stereo + 2 * done, 0, 2, stereo + 2 * done, 1, 2);
    done += run;
  }
  return true;
}

}  // namespace swish
