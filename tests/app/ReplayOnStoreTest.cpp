/*
 * Checks that a replay is refused on a data folder that already holds progress unless
 * --replay-on-store is given, and that this option alone is an error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

#include "app/CommandLine.h"
#include "tests/support/TempDir.h"

namespace swish {
namespace {

TEST(ReplayOnStore, AReplayRunsOnASeededStoreOnlyWhenAskedTo) {
  testing::TempDir dir;
  const std::string recording = (dir.path() / "run.rec").string();
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the parser looks at it.
  std::ofstream(recording) << "swishline-recording 1\n";
  const std::string data = (dir.path() / "data").string();
  std::filesystem::create_directories(data);
  std::ofstream(data + "/progress.db") << "seeded";

  // The same folder is checked twice, and the extra option is the only difference: without it an
  // ExitNow comes back, with it nothing does.
  for (const bool onStore : {false, true}) {
    std::vector<const char*> arguments{"swishline", "--replay", recording.c_str()};
    if (onStore) arguments.push_back("--replay-on-store");
    const ParsedCommandLine parsed =
        ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    ::testing::internal::CaptureStderr();
    const std::optional<ExitNow> checked = CheckDataFolder(std::get<Options>(parsed), data);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(checked.has_value(), !onStore);
  }
  ::testing::internal::CaptureStderr();
  const char* alone[] = {"swishline", "--replay-on-store"};
  const ParsedCommandLine refused = ParseCommandLine(2, alone);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("--replay-on-store"), std::string::npos);
  // std::get throws if the parse gave Options, so a wrongly accepted command line fails here too.
  EXPECT_EQ(std::get<ExitNow>(refused).code, 2);
}

}  // namespace
}  // namespace swish
