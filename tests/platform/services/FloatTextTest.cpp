/*
 * Checks the conversion of floats and doubles to their shortest text and back. Fixed examples pin
 * the format, random bit patterns are compared with std::to_chars, and the readers must refuse
 * whatever is not entirely a number in range.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/services/FloatText.h"

namespace swish {
namespace {

// The standard library's answer, where it has one: the texts must be the same in every build.
template <typename T>
std::string Standard(T value) {
  char buffer[64];
  // to_chars writes no terminating zero, so the string is built from the start of the buffer to
  // the returned end.
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

TEST(FloatText, WritesTheShortestTextThatReadsBack) {
  struct Case {
    double value;
    const char* text;
  };
  // The shorter of plain and exponent form wins, and plain wins a tie: 1e-5 takes five characters
  // against seven for 0.00001, while 0.001 and 1e-03 both take five.
  for (const Case& c :
       {Case{0.1, "0.1"}, Case{300, "300"}, Case{1e20, "1e+20"}, Case{1e15, "1e+15"},
        Case{123456, "123456"}, Case{0.1 + 0.2, "0.30000000000000004"}, Case{-2.5, "-2.5"},
        Case{1e-5, "1e-05"}, Case{0.001, "0.001"}, Case{-0.0, "-0"}, Case{0, "0"},
        Case{5e-324, "5e-324"}, Case{std::numeric_limits<double>::infinity(), "inf"},
        Case{-std::numeric_limits<double>::infinity(), "-inf"},
        Case{std::numeric_limits<double>::quiet_NaN(), "nan"}})
    EXPECT_EQ(ShortestText(c.value), c.text) << c.text;
  EXPECT_EQ(ShortestText(12.34f), "12.34");
  // Widening exposes the float's rounding error, so the float and double overloads must give
  // different texts.
  EXPECT_EQ(ShortestText(static_cast<double>(12.34f)), "12.34000015258789");
  EXPECT_EQ(ShortestText(3.4028235e38f), "3.4028235e+38");
}

// Random bit patterns of both widths, against std::to_chars and back through ReadDouble/Float.
TEST(FloatText, AgreesWithTheStandardLibraryOnEveryKindOfNumber) {
  // The fixed seed repeats the same numbers on each run.
  std::mt19937_64 bits(20240601);
  for (int i = 0; i < 20000; ++i) {
    const double d = std::bit_cast<double>(bits());
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // NaN is left out because it never equals itself, so the read-back check could not pass.
    // Infinities stay in.
    if (!std::isnan(d)) {
      ASSERT_EQ(ShortestText(d), Standard(d)) << Standard(d);
      ASSERT_EQ(ReadDouble(ShortestText(d)), d) << Standard(d);
    }
    if (!std::isnan(f)) {
      ASSERT_EQ(ShortestText(f), Standard(f)) << Standard(f);
      ASSERT_EQ(ReadFloat(ShortestText(f)), f) << Standard(f);
    }
  }
}

TEST(FloatText, ReadsOnlyAWholeNumber) {
  EXPECT_EQ(ReadDouble("1.5"), 1.5);
  EXPECT_EQ(ReadDouble("-2e3"), -2000.0);
  EXPECT_EQ(ReadDouble(".5"), 0.5);
  EXPECT_EQ(ReadDouble("inf"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadFloat("0.1"), 0.1f);
  EXPECT_EQ(ReadDouble(std::string_view("2.5x", 3)), 2.5);  // the view's end, not the buffer's
  // A sign or point without digits, surrounding spaces, hex and a leading plus are all refused. So
  // is overflow: 1e999 gives no value rather than infinity.
  for (const char* bad :
       {"", "+1", " 1", "1 ", "1.5x", "0x10", "-0x1p3", "--1", "-", "e5", "1e", "1e999", "-1e999"})
    EXPECT_EQ(ReadDouble(bad), std::nullopt) << '"' << bad << '"';
  // 1e39 lies above the largest float, about 3.4e38, and 1e-50 below the smallest, about 1.4e-45.
  // A double holds the latter.
  EXPECT_EQ(ReadFloat("1e39"), std::nullopt);
  EXPECT_EQ(ReadFloat("1e-50"), std::nullopt);
  EXPECT_EQ(ReadDouble("1e-50"), 1e-50);
}

}  // namespace
}  // namespace swish
