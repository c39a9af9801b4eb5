#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace swish::testing {
namespace {

struct ExitCase {
  std::vector<std::string> arguments;
  int exitCode;
  const char* saying;  // a piece of the output
};

void PrintTo(const ExitCase& c, std::ostream* out) {
  for (const std::string& argument : c.arguments) *out << argument << ' ';
}

class CommandLineExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CommandLineExit, ExitsWithItsCodeAndSaysWhy) {
  const ExitCase& c = GetParam();
  const ProgramRun run = RunSwishline(c.arguments);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
  EXPECT_NE(run.output.find(c.saying), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineExit,
    ::testing::Values(ExitCase{{"--help"}, 0, "--headless"},
                      ExitCase{{"--version"}, 0, "swishline 0."}, ExitCase{{"--bogus"}, 2, "bogus"},
                      ExitCase{{"--headless", "--frames", "ten"}, 2, "frames"},
                      ExitCase{{"--headless", "--frames", "-5"}, 2, "frames"},
                      ExitCase{{"--headless", "--seconds"}, 2, "seconds"},
                      ExitCase{{"--headless", "--seconds", "nan"}, 2, "seconds"},
                      ExitCase{{"--headless", "--seconds", "1e19"}, 2, "seconds"},
                      ExitCase{{"--font", "/no/such/font.ttf"}, 2, "font"},
                      ExitCase{{"--screenshot", "out.png"}, 2, "--frames"}),
    [](const ::testing::TestParamInfo<ExitCase>& exitCase) {
      std::string name = std::to_string(exitCase.index);
      for (const std::string& argument : exitCase.param.arguments)
        for (char c : argument)
          if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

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
