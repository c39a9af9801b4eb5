/*
 * Checks that --window accepts a size within its limits, stays empty when absent, and otherwise
 * exits with code 2 and one line.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

namespace swish {
namespace {

// Adds the program name as argv[0]. Only pointers are held, so the strings must outlive the call;
// the tests pass literals.
ParsedCommandLine Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "swishline");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// 200 and 8192 are themselves accepted; 199 and 8193 are refused in the next test. With no option
// the size stays empty instead of taking a default.
TEST(WindowOption, TakesASizeWithinTheBoundsAndNoneMeansRemembered) {
  const struct {
    const char* value;
    WindowSize size;
  } cases[] = {{"1280x720", {1280, 720}}, {"450x1000", {450, 1000}}, {"200x8192", {200, 8192}}};
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = Parse({"--window", c.value});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << c.value;
    EXPECT_EQ(std::get<Options>(parsed).window, c.size) << c.value;
  }
  EXPECT_FALSE(std::get<Options>(Parse({})).window.has_value());
}

// The values cover missing parts, extra parts, a wrong separator, signs, spaces, sizes out of
// range and a number too big for an int.
TEST(WindowOption, AMalformedSizeExitsWithTwoAndOneLineNamingTheOption) {
  for (const char* value :
       {"1280", "1280x", "x720", "1280x720x2", "1280X720", "1280*720", "-1280x720", "1280x 720",
        "0x0", "199x720", "1280x8193", "99999999999x720", "0x500x500", ""}) {
    ::testing::internal::CaptureStderr();
    const ParsedCommandLine parsed = Parse({"--window", value});
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(std::holds_alternative<ExitNow>(parsed)) << value;
    EXPECT_EQ(std::get<ExitNow>(parsed).code, 2) << value;
    EXPECT_TRUE(said.starts_with("swishline: --window takes a size WIDTHxHEIGHT")) << said;
    // The first newline is also the last character, so there is exactly one line.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
}

}  // namespace
}  // namespace swish
