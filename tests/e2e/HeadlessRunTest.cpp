// The real program, run headless on a fresh data folder, as a player's first launch.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/game/StoredPrefs.h"
#include "tests/platform/services/TempDir.h"

namespace swish {
namespace {

// Runs the program with `arguments` (no shell in between) and answers its exit code.
int RunProgram(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), SWISHLINE_BINARY);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, AFirstLaunchLeavesHapticsOnInTheStore) {
  testing::TempDir dir;
  ASSERT_EQ(RunProgram({"--headless", "--frames", "600", "--data-dir", dir.path().string()}), 0);
  EXPECT_EQ(testing::StoredPref(dir.File("progress.db"), "Taptic"), "1");
  EXPECT_EQ(testing::StoredPref(dir.File("progress.db"), "Level"), std::nullopt)
      << "the menu waits for the start control; no level was played";
}

}  // namespace
}  // namespace swish
