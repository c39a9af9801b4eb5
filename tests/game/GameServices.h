#pragma once
// The real services of a game test, on a fresh temporary folder: the SQLite store in
// progress.db, JSON-lines analytics in analytics.jsonl, en_US number formats, a log kept in
// memory and recorded haptics. Declare it before the scene that uses it.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Services.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormatter.h"
#include "platform/services/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace swish::testing {

class GameServices {
 public:
  static constexpr const char* kAppVersion = "1.4.2";

  GameServices() {
    log.AddSink(lines);
    store = SettingsStore::Open(StorePath(), &log);
    numbers = NumberFormatter::ForLocale("en_US");
    analytics = Analytics::ToJsonLines(AnalyticsPath(), &log);
  }

  Services services() {
    return Services{store.get(), numbers.get(), &log, analytics.get(), &haptics, kAppVersion};
  }

  std::string StorePath() const { return dir.File("progress.db"); }
  std::string AnalyticsPath() const { return dir.File("analytics.jsonl"); }

  // The analytics lines written so far, each without its leading "time" field, so that
  // {"time":"...","event":"level_started",...} reads {"event":"level_started",...}.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    std::ifstream in(AnalyticsPath());
    for (std::string line; std::getline(in, line);) {
      const std::size_t afterTime = line.find(",\"event\"");
      events.push_back(afterTime == std::string::npos ? line : "{" + line.substr(afterTime + 1));
    }
    return events;
  }

  TempDir dir;
  MemoryLogSink lines;
  Log log;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<NumberFormatter> numbers;
  std::unique_ptr<Analytics> analytics;
  RecordingHaptics haptics;
};

}  // namespace swish::testing
