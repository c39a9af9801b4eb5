#pragma once
// Analytics: the game's level events, appended one JSON object a line to analytics.jsonl
// beside the store: {"time":"<UTC ISO 8601>","event":"level_started","level":"00007"}.
// Fields keep their order; strings are escaped; each event is flushed when Send returns.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace swish {

class Log;

struct AnalyticsField {
  std::string name;
  std::variant<std::string, double, long long, bool> value;
};

class Analytics {
 public:
  // Appends to `path` (created when missing). A file that cannot be opened or written is
  // reported once, as an error through `log` or on standard error when there is no log, and the
  // events are dropped; the game runs on.
  static std::unique_ptr<Analytics> ToJsonLines(const std::string& path, Log* log = nullptr);

  virtual ~Analytics() = default;
  virtual void Send(std::string_view event, const std::vector<AnalyticsField>& fields) = 0;
};

}  // namespace swish
