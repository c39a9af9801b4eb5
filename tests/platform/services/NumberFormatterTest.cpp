/*
 * Checks how numbers are formatted by pattern and locale, and how the locale is chosen when none
 * is given. One table covers doubles, a second test covers floats and integers, and the last tests
 * set environment variables before asking for a formatter. Expected texts are exact, including
 * each locale's separators.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/services/NumberFormatter.h"
#include "tests/platform/services/ScopedEnvironment.h"

namespace swish {
namespace {

struct FormatCase {
  const char* locale;
  double value;
  const char* pattern;
  const char* text;
  // Lets GoogleTest describe a failing case by its value, pattern and locale rather than by raw
  // bytes.
  friend void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.value << " \"" << c.pattern << "\" " << c.locale;
  }
};

class NumberFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormats, FormatLikeTheGamesPatterns) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(NumberFormatter::ForLocale(c.locale)->Format(c.value, c.pattern), c.text)
      << c.value << " with \"" << c.pattern << "\" in " << c.locale;
}

// "#,0" rounds to a whole number and groups thousands; "0.#" keeps at most one decimal and does
// not group; "00000" pads to five digits but never cuts longer numbers; "f" always shows two
// decimals; an empty pattern gives the shortest general form. Rounding follows the decimal digits,
// not the stored binary value: the double for 12.35 lies slightly below it, yet "0.#" gives 12.4.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberFormats,
    ::testing::Values(
        FormatCase{"en_US", 0, "#,0", "0"}, FormatCase{"en_US", 999, "#,0", "999"},
        FormatCase{"en_US", 9999, "#,0", "9,999"}, FormatCase{"de_DE", 9999, "#,0", "9.999"},
        FormatCase{"en_US", 1234567, "#,0", "1,234,567"},
        // Grouped from the first thousand even where ICU would wait for 10,000.
        FormatCase{"es_ES", 9999, "#,0", "9.999"},
        FormatCase{"en_US", 2.5, "#,0", "3"},  // ties round away from zero
        FormatCase{"en_US", -1234, "#,0", "-1,234"}, FormatCase{"en_US", 12.345, "0.#", "12.3"},
        FormatCase{"en_US", 12, "0.#", "12"}, FormatCase{"de_DE", 12.345, "0.#", "12,3"},
        FormatCase{"en_US", 12.35, "0.#", "12.4"},
        FormatCase{"en_US", 12345.6, "0.#", "12345.6"},  // no grouping
        FormatCase{"en_US", 7, "00000", "00007"}, FormatCase{"en_US", 123456, "00000", "123456"},
        FormatCase{"de_DE", 12345, "00000", "12345"}, FormatCase{"en_US", 29.99, "f", "29.99"},
        FormatCase{"en_US", 3, "f", "3.00"}, FormatCase{"en_US", 0.004, "f", "0.00"},
        FormatCase{"de_DE", 29.99, "f", "29,99"}, FormatCase{"en_US", 0.5, "", "0.5"},
        FormatCase{"en_US", 300, "", "300"},
        FormatCase{"en_US", 0.1 + 0.2, "", "0.30000000000000004"},
        FormatCase{"en_US", 12345, "", "12345"}, FormatCase{"de_DE", 0.5, "", "0,5"},
        FormatCase{"en_US", 1e20, "", "1E20"},
        // A pattern the game never uses falls back to the general form.
        FormatCase{"en_US", 0.5, "##garbage%%\"", "0.5"},
        FormatCase{"en_US", 1234.5, "N2", "1234.5"}));

// A float must be formatted from its own shortest digits. Widened to double first, 12.34f would
// show as 12.34000015258789, and values that read as ties could round the other way.
TEST(FloatFormats, ReadAsTheShortestDecimalOfTheFloat) {
  const auto numbers = NumberFormatter::ForLocale("en_US");
  struct Case {
    float value;
    const char* pattern;
    const char* text;
  };
  for (const Case& c : {Case{12.5f, "", "12.5"}, Case{12.34f, "", "12.34"},
                        Case{33.33f, "", "33.33"}, Case{0.1f, "", "0.1"}, Case{100.0f, "", "100"},
                        Case{0.0f, "", "0"}, Case{16777216.0f, "", "16777216"},
                        Case{3.4028235e38f, "", "3.4028235E38"}, Case{1e-7f, "", "1E-7"},
                        Case{0.35f, "0.#", "0.4"},  // the tie the player sees, not 0.3499999
                        Case{29.99f, "f", "29.99"}, Case{9999.0f, "#,0", "9,999"}})
    EXPECT_EQ(numbers->Format(c.value, c.pattern), c.text) << c.value << " \"" << c.pattern << '"';
  // A double keeps all its digits, and whole numbers of any width format as before.
  EXPECT_EQ(numbers->Format(static_cast<double>(12.34f)), "12.34000015258789");
  // Whole numbers take the same patterns: 7 is padded to five digits, and a 64-bit value is
  // grouped.
  EXPECT_EQ(numbers->Format(7, "00000"), "00007");
  EXPECT_EQ(numbers->Format(std::int64_t{1234567}, "#,0"), "1,234,567");
  // Without a pattern a float gets the general form, still with the locale's decimal comma.
  EXPECT_EQ(NumberFormatter::ForLocale("de_DE")->Format(12.5f), "12,5");
}

// Sets the three locale variables the formatter reads, null clearing one.
class LocaleEnvironment : public ::testing::Test {
 protected:
  // Takes all three at once so that a test states the whole environment; a variable left out could
  // carry over from the previous case or from the shell running the tests.
  void Set(const char* lcAll, const char* lcNumeric, const char* lang) {
    environment_.Set("LC_ALL", lcAll);
    environment_.Set("LC_NUMERIC", lcNumeric);
    environment_.Set("LANG", lang);
  }

 private:
  testing::ScopedEnvironment environment_;
};

TEST_F(LocaleEnvironment, TakesTheFirstSetVariableWithoutItsEncoding) {
  struct Case {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* locale;
  };
  // LC_ALL comes before LC_NUMERIC, and that before LANG. An empty value counts as unset, so the
  // second row falls through to fr_FR. Whatever follows the dot is cut, which turns
  // de_AT.UTF-8@euro into de_AT. C and POSIX mean en_US and end the search: POSIX in LC_ALL wins
  // although LANG names German. A name that is no known locale also gives en_US instead of
  // failing.
  const Case cases[] = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8", "de_DE"},
      {"", "fr_FR.UTF-8", "en_GB.UTF-8", "fr_FR"},
      {nullptr, nullptr, "de_AT.UTF-8@euro", "de_AT"},
      {nullptr, nullptr, "C.UTF-8", "en_US"},
      {"POSIX", nullptr, "de_DE.UTF-8", "en_US"},
      {nullptr, nullptr, nullptr, "en_US"},
      {nullptr, nullptr, "xx_YY.UTF-8", "en_US"},  // no data in ICU
      {nullptr, nullptr, "../../etc/passwd", "en_US"},
  };
  for (const Case& c : cases) {
    Set(c.lcAll, c.lcNumeric, c.lang);
    EXPECT_EQ(NumberFormatter::ForLocale()->LocaleName(), c.locale)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcNumeric ? c.lcNumeric : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST_F(LocaleEnvironment, AGivenLocaleWinsOverTheEnvironment) {
  // Only LC_ALL is set, to a locale whose grouping mark differs from that of en_US, so the text
  // reveals which locale was used.
  Set("de_DE.UTF-8", nullptr, nullptr);
  EXPECT_EQ(NumberFormatter::ForLocale("en_US")->Format(9999, "#,0"), "9,999");
  // Shows that the German setting was really in force while the call above ignored it.
  EXPECT_EQ(NumberFormatter::ForLocale()->Format(9999, "#,0"), "9.999");
}

}  // namespace
}  // namespace swish
