#pragma once
// Log: the one diagnostic log. Lines go to every attached sink, each sink choosing the levels
// it keeps; the host attaches standard error, tests attach a MemoryLogSink and read what was
// written.
#include <string>
#include <string_view>
#include <vector>

namespace swish {

// From least to most pressing. Debug lines trace the game's own events for a developer
// (a rim touched, an outfit tapped); info, warning and error lines tell the player that
// something did not go as it should (no sound, a damaged store).
enum class LogLevel { Debug, Info, Warning, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Log {
 public:
  void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
  void Info(std::string_view line) { Write(LogLevel::Info, line); }
  void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  void Error(std::string_view line) { Write(LogLevel::Error, line); }
  void Write(LogLevel level, std::string_view line);

  // The sink must outlive the log or be removed first.
  void AddSink(LogSink& sink);
  void RemoveSink(LogSink& sink);

 private:
  std::vector<LogSink*> sinks_;
};

// Writes an error line to `log`, or to standard error when there is no log: for services that
// must be heard even when the host gave them nowhere to write.
void ReportError(Log* log, std::string_view line);

// Writes "[info] line", "[warning] line", "[error] line" to standard error; debug lines
// ("[debug] line") only once asked to show them (the host's --verbose).
class StderrLogSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override;
  void ShowDebugLines(bool show) { showDebug_ = show; }

 private:
  bool showDebug_ = false;
};

// Keeps every line of every level, for tests.
class MemoryLogSink : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  void Write(LogLevel level, std::string_view line) override {
    lines.push_back({level, std::string(line)});
  }
  bool Contains(std::string_view text) const {
    for (const Line& l : lines)
      if (l.text == text) return true;
    return false;
  }
  std::vector<Line> lines;
};

}  // namespace swish
