#pragma once
// Running window tests where there is no display: a test that finds none runs itself again
// under xvfb-run (a virtual X display), and passes or fails with that run. Without xvfb-run it
// is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/gl/GlWindow.h"

namespace swish::testing {

inline bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// A window for drawing tests, or null once the test has been run under xvfb-run (passing or
// failing with that run) or skipped; the test then returns at once.
inline std::unique_ptr<GlWindow> OpenTestWindowOrRerun(int width = 540, int height = 960) {
  std::string error;
  GlWindowOptions options;
  options.width = width;
  options.height = height;
  options.resizable = false;
  options.vsync = false;
  if (auto window = GlWindow::Open(options, &error)) return window;
  if (std::getenv("SWISHLINE_UNDER_XVFB")) {
    ADD_FAILURE() << "no window even under xvfb-run: " << error;
    return nullptr;
  }
  if (!HaveXvfbRun()) {
    [] { GTEST_SKIP() << "no display and no xvfb-run"; }();
    return nullptr;
  }
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string command = "SWISHLINE_UNDER_XVFB=1 xvfb-run -a -s '-screen 0 1280x1024x24' '" +
                              std::filesystem::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter='" + test->test_suite_name() + "." + test->name() +
                              "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << "under xvfb-run: " << command;
  return nullptr;
}

}  // namespace swish::testing
