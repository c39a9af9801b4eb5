// The real program, run headless on a fresh data folder, as a player's first launch.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace swish
