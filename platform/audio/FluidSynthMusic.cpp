#include "platform/audio/FluidSynthMusic.h"

#include <filesystem>

#include "platform/audio/AudioFormat.h"

namespace swish {

namespace {

// After the last note ends, the reverb rings for about this long.
constexpr int kTailFrames = 2 * kAudioSampleRate;

// FluidSynth writes its own warnings (a missing preset, a voice stolen) to standard error;
// the game reports what matters itself.
void Quiet(int, const char*, void*) {}

void SilenceLibraryLog(const FluidSynthLibrary& fluid) {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid.setLogFunction(level, Quiet, nullptr);
}

// FluidSynth reads a soundfont's samples in an OpenMP team as wide as the machine, whose
// threads then spin for a while waiting for more work. A team of one, asked for on the loading
// thread, starts no threads at all. Looked up among FluidSynth's own libraries: one built
// without OpenMP has no such call, and needs none.
void OneOpenMpThread(const FluidSynthLibrary& fluid) {
  using SetThreads = void (*)(int);
  if (auto set = reinterpret_cast<SetThreads>(fluid.Find("omp_set_num_threads"))) set(1);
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
  const FluidSynthLibrary* library = FluidSynthLibrary::Load(error);
  if (library == nullptr) return nullptr;
  const FluidSynthLibrary& fluid = *library;
  SilenceLibraryLog(fluid);
  OneOpenMpThread(fluid);
  fluid_settings_t* settings = fluid.newSettings();
  if (settings == nullptr) {
    error = "the synthesiser cannot start";
    return nullptr;
  }
  fluid.settingsSetNum(settings, "synth.sample-rate", kAudioSampleRate);
  fluid.settingsSetNum(settings, "synth.gain", 1.0);
  fluid.settingsSetInt(settings, "synth.polyphony", 96);
  fluid.settingsSetInt(settings, "synth.cpu-cores", 1);
  fluid.settingsSetInt(settings, "synth.chorus.active", 0);
  // Only the audio thread plays it once it is loaded.
  fluid.settingsSetInt(settings, "synth.threadsafe-api", 0);
  fluid_synth_t* synth = fluid.newSynth(settings);
  if (synth == nullptr) {
    fluid.deleteSettings(settings);
    error = "the synthesiser cannot start";
    return nullptr;
  }
  const int soundfont = fluid.soundfontLoad(synth, found.c_str(), 1);
  if (soundfont == FLUID_FAILED) {
    fluid.deleteSynth(synth);
    fluid.deleteSettings(settings);
    error = "the soundfont " + found + " cannot be read";
    return nullptr;
  }
  return std::unique_ptr<FluidSynthMusic>(new FluidSynthMusic(fluid, settings, synth, soundfont));
}

FluidSynthMusic::FluidSynthMusic(const FluidSynthLibrary& fluid, fluid_settings_t* settings,
                                 fluid_synth_t* synth, int soundfont)
    : fluid_(fluid), settings_(settings), synth_(synth), soundfont_(soundfont) {}

FluidSynthMusic::~FluidSynthMusic() {
  fluid_.deleteSynth(synth_);
  fluid_.deleteSettings(settings_);
}

void FluidSynthMusic::Play(const SongTimeline* song) {
  // Notes still sounding are released, not cut: the old song's tail overlaps the new start.
  fluid_.allNotesOff(synth_, -1);
  sequencer_.Start(song, *this);
  tailFrames_ = kTailFrames;
}

void FluidSynthMusic::SetUp(const Song::Instrument& instrument) {
  const int channel = instrument.channel;
  const int bank = channel == 9 ? 128 : 0;  // channel 10 of General MIDI: the drum kit
  fluid_.programSelect(synth_, channel, soundfont_, bank, instrument.program);
  fluid_.controlChange(synth_, channel, 7, instrument.volume);
  fluid_.controlChange(synth_, channel, 10, instrument.pan);
  fluid_.controlChange(synth_, channel, 91, instrument.reverb);
}

void FluidSynthMusic::NoteOn(int channel, int key, int velocity) {
  fluid_.noteOn(synth_, channel, key, velocity);
}

void FluidSynthMusic::NoteOff(int channel, int key) { fluid_.noteOff(synth_, channel, key); }

bool FluidSynthMusic::Render(float* stereo, int frames) {
  if (!sequencer_.Playing()) {
    if (fluid_.activeVoiceCount(synth_) > 0) tailFrames_ = kTailFrames;
    if (tailFrames_ <= 0) return false;
    tailFrames_ -= frames;
  }
  for (int done = 0; done < frames;) {
    const int run = sequencer_.Next(frames - done, *this);
    fluid_.writeFloat(synth_, run, stereo + 2 * done, 0, 2, stereo + 2 * done, 1, 2);
    done += run;
  }
  return true;
}

}  // namespace swish
