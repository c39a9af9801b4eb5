#pragma once
// Log: the one diagnostic log. Lines go to every attached sink; the host attaches standard
// error, tests attach a MemoryLogSink and read what was written.
#include <string>
#include <string_view>
#include <vector>

namespace swish {

enum class LogLevel { Info, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Log {
 public:
  void Info(std::string_view line) { Write(LogLevel::Info, line); }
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

// Writes "[info] line" / "[error] line" to standard error.
class StderrLogSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override;
};

// Keeps every line, for tests.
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
