#pragma once
// Running window tests: each runs itself again in a child process under xvfb-run (a virtual X
// display of its own, so nothing opens on a developer's screen) and passes or fails with it.
// The child does not check for leaks: D-Bus, X and the GL driver keep start-up allocations
// for the life of a process, and the driver is unloaded before the check can name them. Every
// other test keeps the leak check. Without xvfb-run a test uses the display there is, or is
// skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/render/gl/GlWindow.h"

namespace swish::testing {

inline bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// `command` under a fresh virtual display, without the leak check; its exit status, as
// std::system gives it. The status is the command's own, read from a file the command's shell
// writes: with many displays starting and stopping at once, xvfb-run can fail to remove its own
// temporary folder and then answers 5 whatever the command did. A display that never started
// (the command wrote no status) is tried once more.
inline int RunUnderXvfb(const std::string& command) {
  std::string folder = (std::filesystem::temp_directory_path() / "swishline-xvfb-XXXXXX").string();
  if (!mkdtemp(folder.data())) return -1;
  const std::filesystem::path script = std::filesystem::path(folder) / "run.sh";
  const std::filesystem::path status = std::filesystem::path(folder) / "status";
  std::ofstream(script) << command << "\necho $? > '" << status.string() << "'\n";
  const std::string run =
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
      "xvfb-run -a -s '-screen 0 1280x1024x24' sh '" +
      script.string() + "'";
  int result = -1;
  for (int attempt = 0; attempt < 2 && result == -1; ++attempt) {
    const int xvfbStatus = std::system(run.c_str());
    std::ifstream written(status);
    int code = 0;
    if (written >> code)
      result = code << 8;  // as a wait status: WEXITSTATUS gives `code`
    else if (attempt == 1)
      result = xvfbStatus;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return result;
}

// A window for a drawing test, or null once the test has been run in the child (passing or
// failing with it) or skipped; the test then returns at once.
inline std::unique_ptr<GlWindow> OpenTestWindowOrRerun(int width = 540, int height = 960) {
  std::string error;
  GlWindowOptions options;
  options.width = width;
  options.height = height;
  options.resizable = false;
  options.vsync = false;
  const bool child = std::getenv("SWISHLINE_UNDER_XVFB") != nullptr;
  if (!child && HaveXvfbRun()) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "env SWISHLINE_UNDER_XVFB=1 '" + self + "' --gtest_filter='" +
                                test->test_suite_name() + "." + test->name() + "'";
    EXPECT_EQ(RunUnderXvfb(command), 0) << "under xvfb-run: " << command;
    return nullptr;
  }
  if (auto window = GlWindow::Open(options, error)) return window;
  if (child) {
    ADD_FAILURE() << "no window even under xvfb-run: " << error;
  } else {
    [] { GTEST_SKIP() << "no display and no xvfb-run"; }();
  }
  return nullptr;
}

}  // namespace swish::testing
