/*
 * Loads the shared library at most once per process and fills a single static table of function
 * pointers from it. Load opens the library under a lock and Resolve looks up each name through
 * Find; a failure at either step leaves the handle null. Later calls test that handle, so they
 * repeat the stored reason without trying again.
 */
#include "platform/audio/FluidSynthLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace swish {

namespace {

// Fills `library` from its handle; false, naming the missing function in `error`, when one is
// not there.
bool Resolve(FluidSynthLibrary& library, std::string& error) {
  bool complete = true;
  // The cast takes its type from the field passed in, and dlsym checks no signature, so each field
  // must be paired with the name of the function it was declared from. Only the first missing name
  // goes into the error, though the remaining lookups still run.
  const auto find = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.Find(name));
    if (function == nullptr && complete) {
      complete = false;
      error = std::string(SWISHLINE_FLUIDSYNTH_LIBRARY) + " has no " + name;
    }
  };
  find(library.setLogFunction, "fluid_set_log_function");
  find(library.newSettings, "new_fluid_settings");
  find(library.deleteSettings, "delete_fluid_settings");
  find(library.settingsSetNum, "fluid_settings_setnum");
  find(library.settingsSetInt, "fluid_settings_setint");
  find(library.newSynth, "new_fluid_synth");
  find(library.deleteSynth, "delete_fluid_synth");
  find(library.soundfontLoad, "fluid_synth_sfload");
  find(library.newSoundfontLoader, "new_fluid_defsfloader");
  find(library.setLoaderCallbacks, "fluid_sfloader_set_callbacks");
  find(library.addLoader, "fluid_synth_add_sfloader");
  find(library.programSelect, "fluid_synth_program_select");
  find(library.controlChange, "fluid_synth_cc");
  find(library.noteOn, "fluid_synth_noteon");
  find(library.noteOff, "fluid_synth_noteoff");
  find(library.allNotesOff, "fluid_synth_all_notes_off");
  find(library.activeVoiceCount, "fluid_synth_get_active_voice_count");
  find(library.writeFloat, "fluid_synth_write_float");
  return complete;
}

}  // namespace

void* FluidSynthLibrary::Find(const char* name) const { return dlsym(handle_, name); }

const FluidSynthLibrary* FluidSynthLibrary::Load(std::string& error) {
  static std::mutex loading;
  static FluidSynthLibrary library;
  static std::string problem;
  static bool tried = false;
  const std::lock_guard<std::mutex> lock(loading);
  if (!tried) {
    tried = true;
    // Local: its symbols stay out of the program's global scope, so nothing loaded later
    // searches them.
    library.handle_ = dlopen(SWISHLINE_FLUIDSYNTH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library.handle_ == nullptr) {
      const char* why = dlerror();
      problem = why != nullptr ? why : std::string(SWISHLINE_FLUIDSYNTH_LIBRARY) + " is missing";
    } else if (!Resolve(library, problem)) {
      // A partly filled table must not be handed out. Clearing the handle makes the test below
      // fail, for this call and for later ones.
      dlclose(library.handle_);
      library.handle_ = nullptr;
    }
  }
  if (library.handle_ == nullptr) {
    error = problem;
    return nullptr;
  }
  return &library;
}

}  // namespace swish
