#pragma once
// ServiceSet: the platform services of one run of the program. The host creates it before the
// scene and keeps it until the scene is gone: the log on standard error, the settings store
// (progress.db) and analytics (analytics.jsonl) in the data folder, number formats in the
// user's locale, haptics, and the audio service with the game's sounds, the build's music
// (HostMusic.h) and the sound and music switches from progress.db. The sounds and
// the music are only declared here: they are made when a host attaches an output.
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/scene/Services.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormatter.h"
#include "platform/services/SettingsStore.h"

namespace swish {

class ServiceSet {
 public:
  // A folder that cannot hold the files is reported; the store then runs in memory and
  // analytics drops its events, and the game plays on.
  explicit ServiceSet(const std::string& dataDir);
  // Checkpoints the store (its write-ahead log back into its file).
  ~ServiceSet();
  // Closes what the run keeps on disk, for a process about to end without taking the scene
  // apart: the store (checkpointed, its log removed), the sound's switches and analytics. No
  // service may be used after; only the set's destructor.
  void Close();
  ServiceSet(const ServiceSet&) = delete;
  ServiceSet& operator=(const ServiceSet&) = delete;

  // The services for the Scene; they point into this set.
  Services services();

  // Standard error shows the log's debug lines too (--verbose); otherwise only what a player
  // needs to hear.
  void ShowDebugLines(bool show) { stderrSink_.ShowDebugLines(show); }

  // --data-dir when given, else $XDG_DATA_HOME/swishline, else ~/.local/share/swishline.
  static std::string DataDirectory(const std::string& option);

 private:
  StderrLogSink stderrSink_;
  Log log_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<NumberFormatter> numbers_;
  std::unique_ptr<Analytics> analytics_;
  // The window host swaps in controller rumble through Scene::services().
  NoHaptics haptics_;
  // No device pulls it yet: each host attaches its own output.
  std::unique_ptr<Audio> audio_;
};

}  // namespace swish
