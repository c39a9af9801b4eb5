#include "platform/audio/FluidSynthMusic.h"

#include <atomic>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundfontSubset.h"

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

// A soundfont in memory, read through FluidSynth's file callbacks while it loads (with its
// samples read at load, FluidSynth closes the file then and never opens it again). Its name
// carries its address after a prefix; any other name is not one, and FluidSynth's own loader
// takes it.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};
constexpr std::string_view kMemoryFilePrefix = "swishline memory soundfont ";

// A name of its own for every load: FluidSynth shares sample data between loads of one name.
std::string MemoryFileName(const MemoryFile& file) {
  static std::atomic<unsigned> loads{0};
  return std::string(kMemoryFilePrefix) + std::to_string(++loads) + " " +
         std::to_string(reinterpret_cast<std::uintptr_t>(&file));
}

void* OpenMemoryFile(const char* name) {
  const std::string_view text(name);
  const std::size_t space = text.rfind(' ');
  std::uintptr_t address = 0;
  if (!text.starts_with(kMemoryFilePrefix) || space == std::string_view::npos ||
      std::from_chars(text.data() + space + 1, text.data() + text.size(), address).ec !=
          std::errc())
    return nullptr;
  return new MemoryFile(*reinterpret_cast<const MemoryFile*>(address));
}

int ReadMemoryFile(void* to, fluid_long_long_t count, void* handle) {
  auto& file = *static_cast<MemoryFile*>(handle);
  if (count < 0 || static_cast<std::size_t>(count) > file.bytes.size() - file.at)
    return FLUID_FAILED;
  std::memcpy(to, file.bytes.data() + file.at, static_cast<std::size_t>(count));
  file.at += static_cast<std::size_t>(count);
  return FLUID_OK;
}

int SeekMemoryFile(void* handle, fluid_long_long_t offset, int origin) {
  auto& file = *static_cast<MemoryFile*>(handle);
  const fluid_long_long_t base = origin == SEEK_CUR ? static_cast<fluid_long_long_t>(file.at)
                                 : origin == SEEK_END
                                     ? static_cast<fluid_long_long_t>(file.bytes.size())
                                     : 0;
  const fluid_long_long_t to = base + offset;
  if (to < 0 || to > static_cast<fluid_long_long_t>(file.bytes.size())) return FLUID_FAILED;
  file.at = static_cast<std::size_t>(to);
  return FLUID_OK;
}

fluid_long_long_t TellMemoryFile(void* handle) {
  return static_cast<fluid_long_long_t>(static_cast<MemoryFile*>(handle)->at);
}

int CloseMemoryFile(void* handle) {
  delete static_cast<MemoryFile*>(handle);
  return FLUID_OK;
}

// The part of the soundfont at `path` that `notes` sound, loaded from memory; FLUID_FAILED
// when it cannot be cut or loaded.
int LoadPart(const FluidSynthLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth,
             const std::string& path, const PlayedNotes& notes) {
  std::string why;
  const std::vector<std::uint8_t> part = SoundfontSubset::Cut(path, notes, why);
  if (part.empty()) return FLUID_FAILED;
  fluid_sfloader_t* loader = fluid.newSoundfontLoader(settings);
  if (loader == nullptr) return FLUID_FAILED;
  fluid.setLoaderCallbacks(loader, OpenMemoryFile, ReadMemoryFile, SeekMemoryFile, TellMemoryFile,
                           CloseMemoryFile);
  fluid.addLoader(synth, loader);  // the synthesiser owns it from here
  const MemoryFile file{part};
  return fluid.soundfontLoad(synth, MemoryFileName(file).c_str(), 1);
}

}  // namespace

std::vector<std::string> FluidSynthMusic::SystemSoundfonts() {
  // Debian's TimGM6mb first, so the music sounds the same everywhere; then whatever General
  // MIDI soundfont the system chose as its default.
  return {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf3/default-GM.sf3"};
}

std::unique_ptr<FluidSynthMusic> FluidSynthMusic::Load(const std::vector<std::string>& paths,
                                                       std::string& error,
                                                       const PlayedNotes* notes) {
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
  int soundfont = notes != nullptr ? LoadPart(fluid, settings, synth, found, *notes) : FLUID_FAILED;
  const bool part = soundfont != FLUID_FAILED;
  if (!part) soundfont = fluid.soundfontLoad(synth, found.c_str(), 1);
  if (soundfont == FLUID_FAILED) {
    fluid.deleteSynth(synth);
    fluid.deleteSettings(settings);
    error = "the soundfont " + found + " cannot be read";
    return nullptr;
  }
  return std::unique_ptr<FluidSynthMusic>(
      new FluidSynthMusic(fluid, settings, synth, soundfont, part));
}

FluidSynthMusic::FluidSynthMusic(const FluidSynthLibrary& fluid, fluid_settings_t* settings,
                                 fluid_synth_t* synth, int soundfont, bool part)
    : fluid_(fluid), settings_(settings), synth_(synth), soundfont_(soundfont), part_(part) {}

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
  fluid_.programSelect(synth_, channel, soundfont_, PlayedNotes::BankOf(channel),
                       instrument.program);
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
