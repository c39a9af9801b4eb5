/*
 * Passes each line to the attached sinks in the order they were added, holding them by pointer
 * without owning them. ReportError falls back to a temporary standard error sink.
 */
#include "platform/services/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace swish {

void Log::Write(LogLevel level, std::string_view line) {
  // A sink must not add or remove sinks from its Write, as this loop is walking the vector.
  for (LogSink* sink : sinks_) sink->Write(level, line);
}

void Log::AddSink(LogSink& sink) {
  // Adding a sink twice has no effect, so it gets each line once.
  if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end()) sinks_.push_back(&sink);
}

void Log::RemoveSink(LogSink& sink) { std::erase(sinks_, &sink); }

void StderrLogSink::Write(LogLevel level, std::string_view line) {
  if (level == LogLevel::Debug && !showDebug_) return;
  // Indexed by LogLevel, so the order must match the enum.
  static constexpr const char* kMarks[] = {"[debug] ", "[info] ", "[warning] ", "[error] "};
  // One write per line, so lines from other threads or processes do not interleave mid-line.
  std::string text = kMarks[static_cast<int>(level)];
  text.append(line);
  text.push_back('\n');
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void ReportError(Log* log, std::string_view line) {
  if (log != nullptr) {
    log->Error(line);
    return;
  }
  StderrLogSink().Write(LogLevel::Error, line);
}

}  // namespace swish
