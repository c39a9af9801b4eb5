/*
 * Checks the UTF-8 functions in both directions: a table of byte strings is decoded and compared
 * with the expected code points, then encoding and removal from the end are tested. Invalid input
 * must give replacement characters, not an error or lost neighbours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Utf8.h"

namespace swish {
namespace {

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  // NextCodePoint moves `pos` forward itself; the loop relies on that to end, on invalid bytes
  // too.
  for (std::size_t pos = 0; pos < text.size();) out.push_back(NextCodePoint(text, pos));
  return out;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::vector<char32_t> expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReadsEachCodePointOrOneReplacementPerInvalidPart) {
  EXPECT_EQ(Decode(GetParam().bytes), GetParam().expected);
}

constexpr char32_t R = kReplacementCharacter;

// A sequence cut short gives one replacement for its valid start: E4 B8 gives one. Bytes that
// cannot begin a valid sequence count singly: A0 may not follow ED, so ED A0 80 gives three. The
// overlong case adds two and three to five.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(DecodeCase{"Ascii", "Ab1", {'A', 'b', '1'}},
                      DecodeCase{"Scripts",
                                 "é Я 中 😀 ש",
                                 {0xE9, ' ', 0x42F, ' ', 0x4E2D, ' ', 0x1F600, ' ', 0x5E9}},
                      DecodeCase{"Byte0xFF",
                                 "a\xff"
                                 "b",
                                 {'a', R, 'b'}},
                      DecodeCase{"StrayContinuation", "\x80\xbf", {R, R}},
                      DecodeCase{"TruncatedAtEnd", "a\xe4\xb8", {'a', R}},
                      DecodeCase{"TruncatedBeforeAscii",
                                 "\xf0\x9f\x98"
                                 "a",
                                 {R, 'a'}},
                      DecodeCase{"Overlong", "\xc0\xaf\xe0\x80\xaf", {R, R, R, R, R}},
                      DecodeCase{"Surrogate", "\xed\xa0\x80", {R, R, R}},
                      DecodeCase{"PastU10FFFF", "\xf4\x90\x80\x80", {R, R, R, R}},
                      DecodeCase{"EmbeddedNul", std::string("a\0b", 3), {'a', 0, 'b'}}),
    [](const auto& c) { return c.param.name; });

// 0xD800 is a surrogate and 0x110000 lies just past the last code point, so neither has a UTF-8
// form.
TEST(Utf8, EncodesWhatItDecodesAndReplacesWhatItCannotHold) {
  std::string out;
  for (char32_t c : {char32_t{'A'}, char32_t{0xE9}, char32_t{0x4E2D}, char32_t{0x1F600}})
    AppendUtf8(out, c);
  EXPECT_EQ(out, "Aé中😀");
  EXPECT_EQ(Decode(out), (std::vector<char32_t>{'A', 0xE9, 0x4E2D, 0x1F600}));

  std::string bad;
  AppendUtf8(bad, 0xD800);
  AppendUtf8(bad, 0x110000);
  EXPECT_EQ(bad, "\uFFFD\uFFFD");
}

// The four characters take 1, 2, 3 and 4 bytes, so each step removes another length. The empty
// text is recorded last, and the next call answers false.
TEST(Utf8, RemovesTheLastWholeCodePoint) {
  std::string text = "aé中😀";
  EXPECT_EQ(CodePointCount(text), 4u);
  std::vector<std::string> seen;
  while (RemoveLastCodePoint(text)) seen.push_back(text);
  EXPECT_EQ(seen, (std::vector<std::string>{"aé中", "aé", "a", ""}));
}

}  // namespace
}  // namespace swish
