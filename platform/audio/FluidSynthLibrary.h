#pragma once
// FluidSynthLibrary: FluidSynth's functions, looked up in its shared library when the music is
// first loaded (on the sound's worker, once the first frame is out) instead of being linked:
// FluidSynth brings a large tree of libraries (sound servers, sound files, GLib, OpenMP) that
// neither the first frame nor a headless run without sound needs. Only the prototypes of
// <fluidsynth.h> are used here; the build names the library (its soname) in
// SWISHLINE_FLUIDSYNTH_LIBRARY.
#include <fluidsynth.h>

#include <string>

namespace swish {

struct FluidSynthLibrary {
  // Loaded once and kept for the rest of the program, so any thread may call in. Null, with the
  // reason in `error`, when the library or one of its functions is missing.
  static const FluidSynthLibrary* Load(std::string& error);

  // A function of the library (or of one it loads), by name; null when there is none.
  void* Find(const char* name) const;

  decltype(&fluid_set_log_function) setLogFunction;
  decltype(&new_fluid_settings) newSettings;
  decltype(&delete_fluid_settings) deleteSettings;
  decltype(&fluid_settings_setnum) settingsSetNum;
  decltype(&fluid_settings_setint) settingsSetInt;
  decltype(&new_fluid_synth) newSynth;
  decltype(&delete_fluid_synth) deleteSynth;
  decltype(&fluid_synth_sfload) soundfontLoad;
  decltype(&new_fluid_defsfloader) newSoundfontLoader;
  decltype(&fluid_sfloader_set_callbacks) setLoaderCallbacks;
  decltype(&fluid_synth_add_sfloader) addLoader;
  decltype(&fluid_synth_program_select) programSelect;
  decltype(&fluid_synth_cc) controlChange;
  decltype(&fluid_synth_noteon) noteOn;
  decltype(&fluid_synth_noteoff) noteOff;
  decltype(&fluid_synth_all_notes_off) allNotesOff;
  decltype(&fluid_synth_get_active_voice_count) activeVoiceCount;
  decltype(&fluid_synth_write_float) writeFloat;

 private:
  void* handle_ = nullptr;
};

}  // namespace swish
