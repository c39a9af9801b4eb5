// One game per data folder: a second start on a folder in use says so and touches nothing; a
// run that was killed leaves nothing that blocks the next one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/e2e/PlayedRun.h"
#include "tests/support/RunningProgram.h"

namespace swish {
namespace {

namespace fs = std::filesystem;

TEST(InstanceLock, ASecondGameOnAFolderInUseExitsWithOneLineAndAKilledOneBlocksNothing) {
  testing::TempDir dir;
  const std::string data = dir.File("data");
  // The first waits at the menu, where nothing is written after its start. Its start writes in
  // several commits, so the store is read until two looks a moment apart agree: on a loaded
  // machine the first commit can be seen well before the last.
  testing::RunningProgram first({"--headless", "--seconds", "600", "--data-dir", data});
  auto before = testing::StoredPrefs(data + "/progress.db");
  for (int wait = 0; wait < 150; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto now = testing::StoredPrefs(data + "/progress.db");
    if (now.count("Taptic") && now == before) break;
    before = std::move(now);
  }
  ASSERT_EQ(before.count("Taptic"), 1u);

  const testing::ProgramRun second =
      testing::RunSwishline({"--headless", "--frames", "60", "--data-dir", data});
  EXPECT_EQ(second.exitCode, 2) << second.output;
  EXPECT_EQ(second.output, "swishline: the data folder " + data +
                               " is in use by another swishline; close it first\n");
  EXPECT_EQ(testing::StoredPrefs(data + "/progress.db"), before) << "the second wrote nothing";

  ASSERT_TRUE(first.Kill());
  EXPECT_TRUE(fs::exists(data + "/swishline.lock")) << "the lock file stays; its lock does not";
  const testing::ProgramRun third =
      testing::RunSwishline({"--headless", "--frames", "60", "--data-dir", data});
  EXPECT_EQ(third.exitCode, 0) << third.output;
}

}  // namespace
}  // namespace swish
