/*
 * Checks the command-line parser inside the test process against tables of bad and good argument
 * lists, then runs the built program on a few more. The in-process tests point std::cerr at a
 * string stream while the code under test runs, so the printed line can be compared, and then put
 * the old buffer back. A parse gives either Options or an ExitNow with an exit code, and the tests
 * assert which one they hold before reading it. Later tests take Options further, into the data
 * folder check and the frame limit. The end-to-end tests look at exit code, output and what is
 * left on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace swish::testing {
namespace {

namespace fs = std::filesystem;

// Parses `arguments` in this process, keeping what the parser printed on standard error.
struct Parsed {
  // Either Options, when the run may go on, or ExitNow with the code to leave with.
  ParsedCommandLine result;
  std::string said;
};

// The program name goes in first, because the parser expects it in argv[0]. The insert has to come
// before the c_str() loop: it can move the strings, and pointers taken earlier would dangle. argv
// has no closing null pointer here, so the count passed as argc is what bounds it.
Parsed Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "swishline");
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  std::ostringstream said;
  // rdbuf swaps the buffer and returns the old one. It must be put back before `said` goes out of
  // scope, or the next write to std::cerr would use a destroyed buffer.
  std::streambuf* const standardError = std::cerr.rdbuf(said.rdbuf());
  ParsedCommandLine result = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  std::cerr.rdbuf(standardError);
  return {std::move(result), said.str()};
}

// The files that the table's rows name as "{files}/...", made for the run of each row.
class RowFiles {
 public:
  // Gives the rows three things to trip over: a text file where a font is wanted, a file over the
  // size limit, and a folder where a file is wanted.
  RowFiles() {
    WriteBytes(dir_.File("notes.txt"), "not a font\n");
    WriteBytes(dir_.File("big.txt"), "");
    // One byte over 64 MiB, that is 67108865 bytes. resize_file sets the length without the test
    // having to write that much data.
    fs::resize_file(dir_.File("big.txt"), (64u << 20) + 1);
    fs::create_directory(dir_.File("folder"));
  }
  // Works on its own copy of the arguments, so the shared table row stays as it was. "{files}" is
  // 7 characters long, so "{files}/folder" keeps "/folder" and gets the temporary path in front.
  // Only an argument that starts with the mark is changed.
  std::vector<std::string> In(std::vector<std::string> arguments) const {
    for (std::string& a : arguments)
      if (a.starts_with("{files}")) a = dir_.path().string() + a.substr(7);
    return arguments;
  }

 private:
  TempDir dir_;
};

struct Malformed {
  std::vector<std::string> arguments;
  const char* saying;  // a piece of the line: the option it names, and what it takes
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Malformed. Without it a failing row would be printed as raw bytes instead of its arguments.
void PrintTo(const Malformed& c, std::ostream* out) {
  for (const std::string& argument : c.arguments) *out << argument << ' ';
}

// GoogleTest needs test names that are unique and made of plain characters. The index comes first,
// so rows whose letters coincide still differ and the cut to 60 characters cannot remove it. The
// third row, "--headless --frames -5", becomes "2headlessframes5". The cut matters for the row
// with 400 nines.
std::string CaseName(const ::testing::TestParamInfo<Malformed>& row) {
  std::string name = std::to_string(row.index);
  for (const std::string& argument : row.param.arguments)
    for (char c : argument)
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name.substr(0, 60);
}

// Each malformed use: exit code 2 and one short line that names the option, before anything is
// opened or written.
class MalformedCommandLine : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedCommandLine, IsRefusedWithOneShortLineNamingTheOption) {
  const Malformed& c = GetParam();
  // Lives until the end of the test, so the paths put into the arguments exist while the parser
  // looks at them.
  const RowFiles files;
  const Parsed parsed = Parse(files.In(c.arguments));
  // Stops the test here on a wrong alternative; std::get below would throw instead of showing what
  // was said.
  ASSERT_TRUE(std::holds_alternative<ExitNow>(parsed.result)) << parsed.said;
  EXPECT_EQ(std::get<ExitNow>(parsed.result).code, 2);
  // One newline in all, together with the check that the text ends in one, means exactly one
  // complete line.
  EXPECT_EQ(std::count(parsed.said.begin(), parsed.said.end(), '\n'), 1) << parsed.said;
  EXPECT_TRUE(parsed.said.starts_with("swishline: ")) << parsed.said;
  EXPECT_TRUE(parsed.said.ends_with("\n")) << parsed.said;
  // The bound also keeps the parser from echoing a long value whole: the row with 400 nines would
  // go past it.
  EXPECT_LT(parsed.said.size(), 130u) << parsed.said;
  EXPECT_NE(parsed.said.find(c.saying), std::string::npos) << parsed.said;
}

// A folder that must not exist on the machine running the tests; rows append a file name to it to
// get a path that cannot be created.
const std::string kMissingFolder = "/no/such/folder/";

// Each row pairs arguments with a piece of the expected line. Several sit just past a limit:
// 2147483648 is one more than a 32-bit int holds, 18446744073709551616 one more than 64 unsigned
// bits hold, and 3601 one more than the 3600 accepted below. Others check that an option is not
// swallowed as a value, as in "--data-dir --headless", and that empty list items such as "1,,2"
// are refused. The piece can name a different option from the one typed: --screenshot without
// --frames has to mention --frames.
INSTANTIATE_TEST_SUITE_P(
    Uses, MalformedCommandLine,
    ::testing::Values(
        Malformed{{"--bogus"}, "--bogus"},
        Malformed{{"--headless", "--frames", "ten"}, "--frames takes a whole number"},
        Malformed{{"--headless", "--frames", "-5"}, "--frames"},
        Malformed{{"--headless", "--frames", "0"}, "--frames"},
        Malformed{{"--headless", "--frames", "0x10"}, "--frames"},
        Malformed{{"--headless", "--frames", "2147483648"}, "--frames"},
        Malformed{{"--headless", "--frames", std::string(400, '9')}, "--frames"},
        Malformed{{"--headless", "--frames"}, "--frames"},
        Malformed{{"--headless", "--seconds"}, "--seconds"},
        Malformed{{"--headless", "--seconds", "nan"}, "--seconds"},
        Malformed{{"--headless", "--seconds", "inf"}, "--seconds"},
        Malformed{{"--headless", "--seconds", "1e19"}, "--seconds"},
        Malformed{{"--headless", "--seconds", "0"}, "--seconds"},
        Malformed{{"--headless", "--seed", "18446744073709551616"}, "--seed"},
        Malformed{{"--headless", "--seed", "-1"}, "--seed"},
        Malformed{{"--headless", "--seed", " 5"}, "--seed"},
        Malformed{{"--frames", "3", "--data-dir", "--headless"}, "--data-dir"},
        Malformed{{"--headless", "--data-dir", ""}, "--data-dir"},
        Malformed{{"--font", "/no/such/font.ttf"}, "--font takes a TrueType font"},
        Malformed{{"--font", "{files}/notes.txt"}, "--font takes a TrueType font"},
        Malformed{{"--font", "{files}/folder"}, "--font"},
        Malformed{{"--frames", "3", "--screenshot", "out.png", "--headless"}, "--screenshot"},
        Malformed{{"--frames", "3", "--screenshot", ""}, "--screenshot"},
        Malformed{{"--frames", "3", "--screenshot", kMissingFolder + "out.png"},
                  "its folder does not exist"},
        Malformed{{"--frames", "3", "--screenshot", "{files}/folder"}, "it is a folder"},
        Malformed{{"--screenshot", "out.png"}, "--frames"},
        Malformed{{"--headless", "--audio-out", kMissingFolder + "run.wav"}, "--audio-out"},
        Malformed{{"--headless", "--autoplay", "--skill", "nan"}, "--skill takes a number"},
        Malformed{{"--headless", "--autoplay", "--skill", "inf"}, "--skill"},
        Malformed{{"--headless", "--autoplay", "--skill", "1.5"}, "--skill"},
        Malformed{{"--headless", "--autoplay", "--skill", ""}, "--skill"},
        Malformed{{"--headless", "--knock-down-at", "nan"}, "--knock-down-at takes seconds"},
        Malformed{{"--headless", "--knock-down-at", "1,,2"}, "--knock-down-at"},
        Malformed{{"--headless", "--knock-down-at", "1,2,"}, "--knock-down-at"},
        Malformed{{"--headless", "--knock-down-at", ""}, "--knock-down-at"},
        Malformed{{"--headless", "--knock-down-at", "3601"}, "--knock-down-at"},
        Malformed{{"--headless", "--record", ""}, "--record"},
        Malformed{{"--headless", "--record", kMissingFolder + "run.txt"}, "--record"},
        Malformed{{"--headless", "--replay", ""}, "--replay"},
        Malformed{{"--headless", "--replay", "/dev/zero"}, "--replay takes a recording file"},
        Malformed{{"--headless", "--replay", "{files}/folder"}, "--replay"},
        Malformed{{"--headless", "--replay", "{files}/big.txt"}, "larger than any"},
        Malformed{{"--headless", "--replay", "/no/such/run.txt"}, "--replay"},
        Malformed{{"--frame-times", kMissingFolder + "frames.txt"}, "its folder does not exist"},
        Malformed{{"--frame-times", "{files}/folder"}, "--frame-times takes a file name"},
        Malformed{{"--headless", "--frame-times", "{files}/frames.txt"},
                  "--frame-times times the window's frames"}),
    CaseName);

// The accepting side of the limits in the table above: 2147483647 frames and a seed of
// 18446744073709551615 pass, while one more of either is refused. 31536000 seconds is 365 days of
// 86400 seconds. The knock-down list takes both of its ends, 0 and 3600, and a fraction between
// them.
TEST(CommandLine, TheBoundsThemselvesAreTaken) {
  const Parsed parsed =
      Parse({"--headless", "--frames", "2147483647", "--seed", "18446744073709551615", "--seconds",
             "31536000", "--autoplay", "--skill", "0", "--knock-down-at", "0,2.5,3600"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed.result)) << parsed.said;
  const Options& options = std::get<Options>(parsed.result);
  EXPECT_EQ(options.frames, 2147483647);
  EXPECT_EQ(options.seed, 18446744073709551615ull);
  // Exact comparison is right here, since these values have an exact double form.
  EXPECT_EQ(options.seconds, 31536000.0);
  EXPECT_EQ(options.play.skill, 0.0);
  EXPECT_EQ(options.play.knockDownAt, (std::vector<double>{0.0, 2.5, 3600.0}));
  EXPECT_EQ(parsed.said, "");
}

// Walks one folder through its states: not there, holding only a lock file, then holding progress.
// Only the last is refused, and only while a replay is set.
TEST(CommandLine, AReplayNeedsAnEmptyDataFolder) {
  TempDir dir;
  Options options;
  options.play.replay = dir.File("run.txt");
  EXPECT_EQ(CheckDataFolder(options, dir.File("not-yet")), std::nullopt);
  fs::create_directory(dir.File("data"));
  // The lock file alone must not count as data, or a folder used once could not take a replay.
  WriteBytes(dir.File("data/swishline.lock"), "");
  EXPECT_EQ(CheckDataFolder(options, dir.File("data")), std::nullopt) << "an earlier run's lock";
  WriteBytes(dir.File("data/progress.db"), "a player's progress");

  std::ostringstream said;
  // Captured for this call only, as it is the one expected to print.
  std::streambuf* const standardError = std::cerr.rdbuf(said.rdbuf());
  const std::optional<ExitNow> refused = CheckDataFolder(options, dir.File("data"));
  std::cerr.rdbuf(standardError);
  // Ends the test before `refused` is dereferenced while empty.
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, 2);
  EXPECT_NE(said.str().find("--replay plays a first launch again"), std::string::npos)
      << said.str();
  // The refusal must leave the existing progress byte for byte.
  EXPECT_EQ(ReadBytes(dir.File("data/progress.db")), "a player's progress");
  // With no replay set the same full folder is accepted, so the refusal depends on the option and
  // not on the folder alone.
  options.play.replay.clear();
  EXPECT_EQ(CheckDataFolder(options, dir.File("data")), std::nullopt) << "a normal run";
}

// Seconds are turned into frames at 60 a second, so 2.0 gives 120. A tiny time still runs one
// frame: 0.001 s would be 0.06 frames and gives 1. With both options set the smaller count wins:
// 600 frames against 2 s gives 120, and 60 frames against 2 s gives 60.
TEST(CommandLine, FramesAndSecondsBothCountFramesAndTheEarlierEnds) {
  struct Case {
    std::optional<int> frames;
    std::optional<double> seconds;
    // Empty means the run has no frame limit, which is the case when neither option is given.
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

// The real program, end to end, for a few of the rows above: the code and the line reach the
// player, and nothing is written.
struct EndToEnd {
  std::vector<std::string> arguments;
  int exitCode;
  const char* saying;
};

// `data` is only a path during the loop. Since no run there may create it, each pass can check
// that it is still absent, and a folder left by one run would fail that pass.
TEST(CommandLineEndToEnd, ExitsWithItsCodeSaysWhyAndWritesNothing) {
  TempDir dir;
  const std::string data = dir.File("data");
  for (const EndToEnd& c :
       {EndToEnd{{"--help"}, 0, "--headless"}, EndToEnd{{"--version"}, 0, "swishline 0."},
        EndToEnd{{"--headless", "--frames", "ten"}, 2, "--frames"},
        EndToEnd{{"--headless", "--skill", "nan", "--autoplay"}, 2, "--skill"},
        EndToEnd{{"--headless", "--replay", "/dev/zero"}, 2, "--replay"}}) {
    std::vector<std::string> arguments = c.arguments;
    // Names a data folder for every run, so a program that did write would do it where the test
    // looks.
    arguments.insert(arguments.end(), {"--data-dir", data});
    const ProgramRun run = RunSwishline(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.saying), std::string::npos) << run.output;
    // Only refusals are held to one line; --help and --version leave with 0 and may print more.
    if (c.exitCode == 2) {
      EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1);
    }
    EXPECT_FALSE(fs::exists(data)) << run.output;
  }
  // A replay on a folder that holds progress leaves it as it was.
  fs::create_directory(data);
  // The folder could not be made earlier, because the loop above relies on its absence.
  WriteBytes(dir.File("data/progress.db"), "kept");
  WriteBytes(dir.File("run.txt"), "swishline-recording 1\nseed 1\nframe-seconds 0.01\n");
  const ProgramRun replay =
      RunSwishline({"--headless", "--replay", dir.File("run.txt"), "--data-dir", data});
  EXPECT_EQ(replay.exitCode, 2) << replay.output;
  EXPECT_NE(replay.output.find("--replay"), std::string::npos) << replay.output;
  EXPECT_EQ(ReadBytes(dir.File("data/progress.db")), "kept");
}

// An unusable data folder does not end the run. The program finishes its 10 frames with code 0,
// says that it keeps its store in memory, and leaves the file in the way untouched.
TEST(CommandLineEndToEnd, ADataDirThatIsAFileRunsOnAStoreInMemory) {
  TempDir dir;
  const std::string file = dir.File("not-a-folder");
  WriteBytes(file, "not a folder");
  const ProgramRun run = RunSwishline({"--headless", "--frames", "10", "--data-dir", file});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("in memory"), std::string::npos) << run.output;
  EXPECT_EQ(ReadBytes(file), "not a folder");
}

}  // namespace
}  // namespace swish::testing
