/*
 * Checks the analytics service, which appends one JSON object to a file for each event, and
 * separately the helpers that turn text and numbers into JSON. The file tests read back what was
 * written, strip the time, which differs from run to run, and compare the rest exactly. The helper
 * tests are tables of inputs with their expected output, including malformed UTF-8 and numbers
 * that JSON cannot hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/JsonText.h"
#include "platform/services/Log.h"
#include "tests/support/TempDir.h"

namespace swish {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// getline drops the line ends, and a final newline adds no empty entry, so the number of lines
// equals the number of events written. Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Checks the time field's form and answers the line without it.
std::string WithoutTime(const std::string& line) {
  // The pattern takes in the opening brace and the comma after the time, so
  // {"time":"...Z","event":"x"} is cut to "event":"x"} and the brace is put back below.
  static const std::regex time(R"(^\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ",)");
  EXPECT_TRUE(std::regex_search(line, time)) << line;
  return "{" + std::regex_replace(line, time, "");
}

TEST(Analytics, WritesOneObjectALineWithTimeEventAndFieldsInOrder) {
  TempDir dir;
  const std::string path = dir.File("analytics.jsonl");
  {
    // The inner scope closes this service before another one opens the same file.
    auto analytics = Analytics::ToJsonLines(path);
    analytics->Send("level_started", {{"level", std::string("00007")}});
    // Flushed per event: the line is in the file while the service is still open.
    EXPECT_EQ(Lines(ReadBytes(path)).size(), 1u);
    // Covers text, real, boolean and whole-number fields. A real number keeps a decimal point even
    // when whole (100.0), while the integer is written without one.
    analytics->Send("level_finished", {{"level", std::string("00007")},
                                       {"score", 100.0},
                                       {"time", 12.25},
                                       {"passed", true},
                                       {"coins", 1234567890123LL}});
  }
  // A later run appends.
  Analytics::ToJsonLines(path)->Send("progression_completed", {});

  const std::vector<std::string> lines = Lines(ReadBytes(path));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(WithoutTime(lines[0]), R"({"event":"level_started","level":"00007"})");
  EXPECT_EQ(WithoutTime(lines[1]),
            R"({"event":"level_finished","level":"00007","score":100.0,"time":12.25,)"
            R"("passed":true,"coins":1234567890123})");
  EXPECT_EQ(WithoutTime(lines[2]), R"({"event":"progression_completed"})");
}

TEST(Analytics, AFileThatCannotBeOpenedIsReportedOnceAndEventsAreDropped) {
  TempDir dir;
  MemoryLogSink lines;
  Log log;
  log.AddSink(lines);
  // The path names an existing directory, so it cannot be opened as a file for writing.
  auto analytics = Analytics::ToJsonLines(dir.path().string(), &log);  // a directory
  analytics->Send("level_started", {{"level", std::string("00001")}});
  analytics->Send("level_started", {{"level", std::string("00002")}});
  // Two events were sent, but the failure is logged only once.
  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_NE(lines.lines[0].text.find("analytics: cannot write " + dir.path().string()),
            std::string::npos)
      << lines.lines[0].text;
}

struct TextCase {
  const char* name;
  // A std::string and not a char pointer, because one case contains a zero byte and needs its
  // length given.
  std::string text;
  std::string json;
  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
  // bytes, some of which are not valid text.
  friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

class JsonStrings : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonStrings, AreEscapedAndHoldOnlyWellFormedUtf8) {
  std::string out;
  AppendJsonString(out, GetParam().text);
  EXPECT_EQ(out, GetParam().json);
}

// Malformed input turns into U+FFFD, the bytes EF BF BD. A sequence cut short counts once: E2 82
// before x gives one mark. Bytes that cannot belong together count one by one: C0 AF gives two, ED
// A0 80 three, F4 90 80 80 four. In the literals, \x65 stands for an e that would otherwise be
// read as part of the hex escape before it, and some strings are split for the same reason. Names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonStrings,
    ::testing::Values(
        TextCase{"Plain", "level_started", R"("level_started")"},
        TextCase{"QuotesAndBackslashes", R"(say "hi" \o/)", R"("say \"hi\" \\o/")"},
        TextCase{"NewlinesAndTabs", "a\nb\r\tc", R"("a\nb\r\tc")"},
        TextCase{"OtherControls", std::string("\x01-\x1f-\0", 5), R"("\u0001-\u001f-\u0000")"},
        TextCase{"WellFormedUtf8", "Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC \xF0\x9F\x8F\x80",
                 "\"Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC \xF0\x9F\x8F\x80\""},
        TextCase{"StrayBytes",
                 "a\xFF"
                 "b\x80",
                 "\"a\xEF\xBF\xBD"
                 "b\xEF\xBF\xBD\""},
        TextCase{"CutOffSequence", "\xE2\x82x", "\"\xEF\xBF\xBDx\""},
        TextCase{"CutOffAtTheEnd", "ok\xF0\x9F\x8F", "\"ok\xEF\xBF\xBD\""},
        TextCase{"Overlong", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        TextCase{"Surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        TextCase{"BeyondUnicode", "\xF4\x90\x80\x80",
                 "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}),
    [](const auto& kind) { return std::string(kind.param.name); });

TEST(JsonNumbers, AreRealNumbersThatReadBackTheSame) {
  const std::pair<double, const char*> cases[] = {
      {100, "100.0"},
      {0, "0.0"},
      {-0.0, "-0.0"},
      {12.25, "12.25"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {1e20, "1e+20"},
      {-2.5e-9, "-2.5e-09"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"}};
  for (const auto& [value, text] : cases) {
    std::string out;
    AppendJsonNumber(out, value);
    EXPECT_EQ(out, text);
    // NaN and infinity are written as null, which std::stod would reject by throwing.
    if (std::isfinite(value)) {
      // -0.0 equals 0.0 here, so only the text comparison above checks the sign.
      EXPECT_EQ(std::stod(out), value) << out;
    }
  }
}

}  // namespace
}  // namespace swish
