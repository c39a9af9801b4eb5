// The real program, run headless on a fresh data folder, as a player's first launch.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/StoredPrefs.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace swish {
namespace {

TEST(HeadlessRun, AFirstLaunchLeavesHapticsOnInTheStore) {
  testing::TempDir dir;
  const testing::ProgramRun run =
      testing::RunSwishline({"--headless", "--frames", "600", "--data-dir", dir.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(testing::StoredPref(dir.File("progress.db"), "Taptic"), "1");
  EXPECT_EQ(testing::StoredPref(dir.File("progress.db"), "Level"), std::nullopt)
      << "the menu waits for the start control; no level was played";
}

// The process ends without taking the scene apart: all it keeps must be out before.
TEST(HeadlessRun, EndsWithItsReportPrintedAndTheStoreClosed) {
  testing::TempDir dir;
  const testing::ProgramRun run =
      testing::RunSwishline({"--headless", "--frames", "1", "--data-dir", dir.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("headless run of 1 frames"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("next level 1"), std::string::npos) << run.output;
  for (const char* left : {"progress.db-wal", "progress.db-shm"})
    EXPECT_FALSE(std::filesystem::exists(dir.File(left))) << left << ": the store was not closed";
  EXPECT_EQ(testing::StoredPref(dir.File("progress.db"), "Taptic"), "1");
}

}  // namespace
}  // namespace swish
