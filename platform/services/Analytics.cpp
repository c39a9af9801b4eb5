/*
 * Builds one JSON object per event in memory, then appends it to a file opened once in the
 * constructor. Send writes the time and event name first, then the fields in the order given, with
 * a visitor picking the text form for each value's type. A failed open or write goes through
 * ReportOnce, whose flag lets one message out for the life of the object.
 */
#include "platform/services/Analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

namespace swish {

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The moment of the event in UTC, to the second: "2026-12-23T22:40:41Z".
std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

class JsonLinesAnalytics final : public Analytics {
 public:
  JsonLinesAnalytics(const std::string& path, Log* log)
      : path_(path), log_(log), file_(std::fopen(path.c_str(), "ae")) {
    // The body runs after all members are initialised, so ReportOnce can already use path_, log_
    // and reported_.
    if (!file_) ReportOnce(std::strerror(errno));
  }

  void Send(std::string_view event, const std::vector<AnalyticsField>& fields) override {
    // The constructor has already reported the failed open, so events are dropped silently here.
    if (!file_) return;
    std::string line = "{\"time\":";
    AppendJsonString(line, UtcNow());
    line.append(",\"event\":");
    AppendJsonString(line, event);
    for (const AnalyticsField& field : fields) {
      line.push_back(',');
      AppendJsonString(line, field.name);
      line.push_back(':');
      // Each alternative of the variant has an AppendValue overload of exactly its type, so a bool
      // comes out as true or false and not as a number.
      std::visit([&line](const auto& value) { AppendValue(line, value); }, field.value);
    }
    line.append("}\n");
    // Flushed per event: a crash of the game loses no event that was sent.
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
        std::fflush(file_.get()) != 0)
      ReportOnce(std::strerror(errno));
  }

 private:
  static void AppendValue(std::string& line, const std::string& value) {
    AppendJsonString(line, value);
  }
  static void AppendValue(std::string& line, double value) { AppendJsonNumber(line, value); }
  // Integers skip the double path, which would lose digits above 2^53 and add ".0".
  static void AppendValue(std::string& line, long long value) {
    line.append(std::to_string(value));
  }
  static void AppendValue(std::string& line, bool value) { line.append(value ? "true" : "false"); }

  // A full disk would otherwise print a line per event.
  void ReportOnce(const char* why) {
    if (reported_) return;
    reported_ = true;
    ReportError(log_,
                "analytics: cannot write " + path_ + ": " + why + "; events are not recorded");
  }

  std::string path_;
  Log* log_;
  std::unique_ptr<std::FILE, CloseFile> file_;
  bool reported_ = false;
};

}  // namespace

std::unique_ptr<Analytics> Analytics::ToJsonLines(const std::string& path, Log* log) {
  return std::make_unique<JsonLinesAnalytics>(path, log);
}

}  // namespace swish
