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
#include <memory>
#include <string>

#include "platform/render/gl/GlWindow.h"

namespace swish::testing {

inline bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// `command` under a fresh virtual display, without the leak check; its exit status.
inline int RunUnderXvfb(const std::string& command) {
  const std::string run =
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
      "xvfb-run -a -s '-screen 0 1280x1024x24' " +
      command;
  return std::system(run.c_str());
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
  if (auto window = GlWindow::Open(options, &error)) return window;
  if (child) {
    ADD_FAILURE() << "no window even under xvfb-run: " << error;
  } else {
    [] { GTEST_SKIP() << "no display and no xvfb-run"; }();
  }
  return nullptr;
}

}  // namespace swish::testing
