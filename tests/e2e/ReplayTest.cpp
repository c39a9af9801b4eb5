// Recordings and replays of the real program: a replay plays the run again exactly, and a file
// that is no recording is refused before the store is touched.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/PlayedRun.h"

namespace swish::testing {
namespace {

// Takes the last matching line, or an empty string when the run printed none.
std::string FramesLine(const ProgramRun& run) {
  const std::vector<std::string> lines = LinesStarting(run.output, "swishline: headless run of");
  return lines.empty() ? "" : lines.back();
}

struct Refusal {
  // Becomes the suffix of the test's name, so it must be unique in the list and made of characters
  // googletest accepts there.
  const char* name;
  std::string file;  // written to the recording file given to --replay; "-" for no file at all
  // Further arguments, placed ahead of --replay when there is one.
  std::vector<std::string> more;
  // A piece the output must contain, not the whole message.
  const char* saying;
};

class RefusedBeforeTheStore : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedBeforeTheStore, ExitsTwoAndLeavesNoStore) {
  const Refusal& c = GetParam();
  TempDir files;
  std::vector<std::string> arguments = c.more;
  if (!c.file.empty()) {
    const std::string path = files.File("recording.txt");
    // With "-" the path is still passed to --replay but never written, so the program is handed a
    // file that does not exist.
    if (c.file != "-") WriteBytes(path, c.file);
    arguments.insert(arguments.end(), {"--replay", path});
  }
  const PlayedRun played(files, arguments);
  EXPECT_EQ(played.run.exitCode, 2) << played.run.output;
  EXPECT_NE(played.run.output.find(c.saying), std::string::npos) << played.run.output;
  // The recording lies beside the data folder, not in it, so the folder itself must be absent, not
  // just the store inside it.
  EXPECT_FALSE(std::filesystem::exists(played.data)) << "nothing is written before the refusal";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedBeforeTheStore,
    ::testing::Values(
        Refusal{
            "NotARecording", "{\"event\":\"level_started\"}\n", {}, "not a swishline recording"},
        Refusal{"Damaged",
                "swishline-recording 1\nseed 3\nframe-seconds 0.01\nscreen 5 5\n@4 up",
                {},
                "damaged recording, line 5"},
        Refusal{"Missing", "-", {}, "--replay takes a recording file, not"},
        Refusal{"ReplayWithSeed", "-", {"--seed", "4"}, "--seed"},
        Refusal{"ReplayWithBot", "-", {"--autoplay"}, "--autoplay"},
        Refusal{"BotAndMonkey", "", {"--autoplay", "--monkey", "5"}, "--monkey"},
        Refusal{"SkillWithoutBot", "", {"--skill", "0.5"}, "--autoplay"},
        Refusal{"SkillAboveOne", "", {"--autoplay", "--skill", "1.5"}, "--skill"},
        Refusal{"NoMonkeys", "", {"--monkey", "0"}, "--monkey"},
        Refusal{"UnwritableRecording", "", {"--record", "/proc/no/such/file"}, "--record"}),
    [](const ::testing::TestParamInfo<Refusal>& p) { return std::string(p.param.name); });

// The replays are given neither --monkey nor --seed, so the gestures have to come from the
// recording. Each run has a data folder of its own; on a shared one, the second replay would start
// from the progress the first had stored.
TEST(Replay, PlaysARecordedRunAgainExactly) {
  TempDir files;
  const std::string recording = files.File("monkey.txt");
  const PlayedRun recorded(files, {"--monkey", "1500", "--seed", "11", "--record", recording});
  ASSERT_EQ(recorded.run.exitCode, 0) << recorded.run.output;

  for (const char* folder : {"first", "second"}) {
    const PlayedRun replayed(files, {"--replay", recording}, folder);
    ASSERT_EQ(replayed.run.exitCode, 0) << replayed.run.output;
    EXPECT_EQ(FramesLine(replayed.run), FramesLine(recorded.run));
    EXPECT_EQ(replayed.Levels(), recorded.Levels());
    EXPECT_EQ(replayed.Events(), recorded.Events());
    EXPECT_EQ(replayed.Prefs(), recorded.Prefs());
  }
}

// Compares the recordings byte for byte, so anything in the file that changed from run to run,
// such as a time of day, would break the first equality.
TEST(Replay, ASeedGivesOneRunAndAnotherSeedAnother) {
  TempDir files;
  const auto recorded = [&](const char* seed, const char* name) {
    const PlayedRun run(files, {"--monkey", "500", "--seed", seed, "--record", files.File(name)},
                        name);
    // EXPECT and not ASSERT: a fatal assertion returns void, which does not compile in a lambda
    // that returns the file's bytes.
    EXPECT_EQ(run.run.exitCode, 0) << run.run.output;
    return ReadBytes(files.File(name));
  };
  const std::string first = recorded("5", "a.txt");
  EXPECT_EQ(recorded("5", "b.txt"), first);
  EXPECT_NE(recorded("6", "c.txt"), first);
}

}  // namespace
}  // namespace swish::testing
