#pragma once
// The platform services a component may use, reached through its Scene. The host creates them
// and hands them to the Scene; a test fills in the ones it needs. Absent ones are null.
#include <string>

namespace swish {

class SettingsStore;
class NumberFormatter;
class Log;
class Analytics;
class Haptics;
class Audio;

struct Services {
  SettingsStore* settings = nullptr;
  NumberFormatter* numbers = nullptr;
  Log* log = nullptr;
  Analytics* analytics = nullptr;
  Haptics* haptics = nullptr;
  std::string appVersion;
  Audio* audio = nullptr;  // sound effects and music
};

}  // namespace swish
