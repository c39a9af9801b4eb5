#include "app/ServiceSet.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/HostMusic.h"
#include "content/audio/CueSounds.h"
#include "content/audio/EnvironmentSongs.h"
#include "platform/audio/AudioSwitchStore.h"
#include "platform/services/AppVersion.h"

namespace swish {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string HomeDirectory() {
  std::string home = Variable("HOME");
  if (!home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : ".";
}

}  // namespace

ServiceSet::ServiceSet(const std::string& dataDir) {
  log_.AddSink(stderrSink_);
  const std::filesystem::path folder(dataDir);
  // The store comes first: it creates the folder, or says why it cannot.
  settings_ = SettingsStore::Open((folder / "progress.db").string(), &log_);
  numbers_ = NumberFormatter::ForLocale();
  analytics_ = Analytics::ToJsonLines((folder / "analytics.jsonl").string(), &log_);

  // The sounds are made and the soundfont read only once a host attaches an output, after the
  // first frame.
  audio_ = std::make_unique<Audio>(nullptr, AudioSwitchStore::Open(settings_->Path(), &log_));
  audio_->LoadMusicLater([](const std::optional<PlayedNotes>& notes,
                            std::string& why) { return LoadHostMusic(notes, why); },
                         [this](const std::string& why) {
                           log_.Info("audio: " + why + "; the game plays without music");
                         });
  AddCueSounds(*audio_);
  AddEnvironmentSongs(*audio_);
}

ServiceSet::~ServiceSet() {
  if (settings_) settings_->Checkpoint();
}

void ServiceSet::Close() {
  audio_.reset();  // with it the switches' connection to the store's file
  analytics_.reset();
  settings_->Checkpoint();
  settings_.reset();
}

Services ServiceSet::services() {
  Services services;
  services.settings = settings_.get();
  services.numbers = numbers_.get();
  services.log = &log_;
  services.analytics = analytics_.get();
  services.haptics = &haptics_;
  services.audio = audio_.get();
  services.appVersion = kAppVersion;
  return services;
}

std::string ServiceSet::DataDirectory(const std::string& option) {
  if (!option.empty()) return option;
  // The XDG rule: a relative $XDG_DATA_HOME is invalid and is ignored.
  const std::string dataHome = Variable("XDG_DATA_HOME");
  if (!dataHome.empty() && dataHome.front() == '/') return dataHome + "/swishline";
  return HomeDirectory() + "/.local/share/swishline";
}

}  // namespace swish
