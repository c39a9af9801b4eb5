#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace swish::testing {
namespace {

struct ExitCase {
  std::vector<std::string> arguments;
  int exitCode;
  const char* saying;  // a piece of the output: for a malformed use, the option it names
};

void PrintTo(const ExitCase& c, std::ostream* out) {
  for (const std::string& argument : c.arguments) *out << argument << ' ';
}

std::string CaseName(const ::testing::TestParamInfo<ExitCase>& exitCase) {
  std::string name = std::to_string(exitCase.index);
  for (const std::string& argument : exitCase.param.arguments)
    for (char c : argument)
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

class CommandLineExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CommandLineExit, ExitsWithItsCodeAndSaysWhy) {
  const ExitCase& c = GetParam();
  const ProgramRun run = RunSwishline(c.arguments);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
  EXPECT_NE(run.output.find(c.saying), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLineExit,
                         ::testing::Values(ExitCase{{"--help"}, 0, "--headless"},
                                           ExitCase{{"--version"}, 0, "swishline 0."}),
                         CaseName);

// Each malformed use: exit code 2 and one short line that names the option.
class MalformedCommandLine : public ::testing::TestWithParam<ExitCase> {};

TEST_P(MalformedCommandLine, ExitsWithTwoAndOneShortLineNamingTheOption) {
  const ExitCase& c = GetParam();
  const ProgramRun run = RunSwishline(c.arguments);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  EXPECT_TRUE(run.output.ends_with("\n")) << run.output;
  EXPECT_LT(run.output.size(), 110u) << run.output;
  EXPECT_NE(run.output.find(c.saying), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists("--headless")) << "a value taken for a folder";
}

INSTANTIATE_TEST_SUITE_P(
    Uses, MalformedCommandLine,
    ::testing::Values(
        ExitCase{{"--bogus"}, 2, "--bogus"},
        ExitCase{{"--headless", "--frames", "ten"}, 2, "--frames takes a whole number"},
        ExitCase{{"--headless", "--frames", "-5"}, 2, "--frames"},
        ExitCase{{"--headless", "--frames", "-1"}, 2, "--frames"},
        ExitCase{{"--headless", "--frames", "0"}, 2, "--frames"},
        ExitCase{{"--headless", "--frames", "0x10"}, 2, "--frames"},
        ExitCase{{"--headless", "--frames", "2147483648"}, 2, "--frames"},
        ExitCase{{"--headless", "--frames"}, 2, "--frames"},
        ExitCase{{"--headless", "--seconds"}, 2, "--seconds"},
        ExitCase{{"--headless", "--seconds", "nan"}, 2, "--seconds"},
        ExitCase{{"--headless", "--seconds", "1e19"}, 2, "--seconds"},
        ExitCase{{"--headless", "--seconds", "0"}, 2, "--seconds"},
        ExitCase{{"--headless", "--seed", "18446744073709551616"}, 2, "--seed"},
        ExitCase{{"--headless", "--seed", "-1"}, 2, "--seed"},
        ExitCase{{"--headless", "--seed", " 5"}, 2, "--seed"},
        ExitCase{{"--frames", "3", "--data-dir", "--headless"}, 2, "--data-dir"},
        ExitCase{{"--headless", "--data-dir", ""}, 2, "--data-dir"},
        ExitCase{{"--font", "/no/such/font.ttf"}, 2, "--font"},
        ExitCase{{"--frames", "3", "--screenshot", "out.png", "--headless"}, 2, "--screenshot"},
        ExitCase{{"--frames", "3", "--screenshot", ""}, 2, "--screenshot"},
        ExitCase{{"--screenshot", "out.png"}, 2, "--frames"},
        ExitCase{{"--headless", "--frames", std::string(400, '9')}, 2, "--frames"}),
    CaseName);

TEST(CommandLine, TheBoundsThemselvesAreTaken) {
  const char* argv[] = {"swishline", "--headless",           "--frames",  "2147483647",
                        "--seed",    "18446744073709551615", "--seconds", "31536000"};
  const ParsedCommandLine parsed = ParseCommandLine(8, argv);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& options = std::get<Options>(parsed);
  EXPECT_EQ(options.frames, 2147483647);
  EXPECT_EQ(options.seed, 18446744073709551615ull);
  EXPECT_EQ(options.seconds, 31536000.0);
}

TEST(CommandLine, ADataDirThatIsAFileRunsOnAStoreInMemory) {
  TempDir dir;
  const std::string file = dir.File("not-a-folder");
  WriteBytes(file, "not a folder");
  const ProgramRun run = RunSwishline({"--headless", "--frames", "10", "--data-dir", file});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("in memory"), std::string::npos) << run.output;
  EXPECT_EQ(ReadBytes(file), "not a folder");
}

TEST(CommandLine, FramesAndSecondsBothCountFramesAndTheEarlierEnds) {
  struct Case {
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<long long> limit;
  };
  for (const Case& c : {Case{std::nullopt, std::nullopt, std::nullopt},
                        Case{600, std::nullopt, 600}, Case{std::nullopt, 2.0, 120},
                        Case{std::nullopt, 0.001, 1}, Case{600, 2.0, 120}, Case{60, 2.0, 60}}) {
    Options options;
    options.frames = c.frames;
    options.seconds = c.seconds;
    EXPECT_EQ(FrameLimit(options), c.limit);
  }
}

}  // namespace
}  // namespace swish::testing
