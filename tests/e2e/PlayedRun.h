#pragma once
// A run of the real program on a fresh data folder, and what it left behind, read as a player's
// machine holds it: every stored pref through SQL, the analytics lines without their time.
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace swish::testing {

// Every key and value of a progress.db, read past the store; empty when there is no file.
inline std::map<std::string, std::string> StoredPrefs(const std::string& dbPath) {
  std::map<std::string, std::string> prefs;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) == SQLITE_OK)
      while (sqlite3_step(select) == SQLITE_ROW)
        prefs[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return prefs;
}

// The analytics lines, each without its leading "time" field.
inline std::vector<std::string> AnalyticsEvents(const std::string& path) {
  std::vector<std::string> events;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const std::size_t afterTime = line.find(",\"event\"");
    events.push_back(afterTime == std::string::npos ? line : "{" + line.substr(afterTime + 1));
  }
  return events;
}

// Lines of the output that start with `prefix`.
inline std::vector<std::string> LinesStarting(const std::string& output,
                                              const std::string& prefix) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < output.size()) {
    std::size_t end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    if (output.compare(at, prefix.size(), prefix) == 0)
      lines.push_back(output.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// One run of swishline headless on a fresh data folder `folder` of the test's `dir`.
struct PlayedRun {
  PlayedRun(const TempDir& dir, std::vector<std::string> arguments,
            const std::string& folder = "run")
      : data(dir.File(folder)) {
    arguments.insert(arguments.begin(), {"--headless", "--data-dir", data});
    run = RunSwishline(std::move(arguments));
  }
  std::map<std::string, std::string> Prefs() const { return StoredPrefs(data + "/progress.db"); }
  std::vector<std::string> Events() const { return AnalyticsEvents(data + "/analytics.jsonl"); }
  std::vector<std::string> Levels() const { return LinesStarting(run.output, "level "); }

  std::string data;
  ProgramRun run;
};

}  // namespace swish::testing
