/*
 * Checks the text format of a recording from both sides: what RecordingWriter puts out must be
 * read back by ParseRecording without loss, and damaged or foreign text must be refused with a
 * reason. The writer starts with the seed, frame time and screen size, then notes only frames that
 * differ from the expected, and closes with an end line. A parse gives either a recording or an
 * error text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/bot/Recording.h"

namespace swish {
namespace {

ParsedRecording Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseRecording(in);
}

const std::string kHeader =
    "swishline-recording 1\nseed 7\nframe-seconds 0.016666668\nscreen 540 960\n";

// The values are picked to show any rounding or escaping loss: the largest 64-bit seed, floats
// that need many digits, and text with a quote, a backslash, a newline, a control byte and
// non-ASCII bytes.
TEST(Recording, WhatIsWrittenReadsBackExactly) {
  std::ostringstream out;
  RecordingWriter writer(out, 18446744073709551615ull, 1.0f / 60.0f, {540, 960});
  const PointerEvent down{PointerEvent::Kind::Down, -1, {270.33333f, 480.1f}};
  const PointerEvent second{PointerEvent::Kind::Down, 3, {0.1f, 959.99f}};
  const PointerEvent cancel{PointerEvent::Kind::Cancel, 3, {1e-7f, 12345.678f}};
  // Nothing here differs from the header, so the frame leaves no entry: only frames 4 and 5 are
  // read back below.
  writer.Frame(0, 1.0f / 60.0f, {540, 960}, {}, "");
  writer.Frame(4, 0.0213f, {1080, 1920}, {down, second}, "Zo\xC3\xAB \"q\"\\\b\n\x01");
  writer.Frame(5, 1.0f / 60.0f, {1080, 1920}, {cancel}, "", true);
  writer.End(61);

  const ParsedRecording parsed = Parse(out.str());
  ASSERT_TRUE(parsed.recording) << parsed.error << "\n" << out.str();
  const Recording& r = *parsed.recording;
  EXPECT_EQ(r.seed, 18446744073709551615ull);
  EXPECT_EQ(r.frameSeconds, 1.0f / 60.0f);
  // The number given to End, not the number of frames stored, which is 2.
  EXPECT_EQ(r.frameCount, 61);
  ASSERT_EQ(r.frames.size(), 2u);
  const RecordedFrame& f4 = r.frames[0];
  EXPECT_EQ(f4.frame, 4);
  EXPECT_EQ(f4.seconds, 0.0213f);
  EXPECT_EQ(f4.screen, (ScreenSize{1080, 1920}));
  ASSERT_EQ(f4.events.size(), 2u);
  EXPECT_EQ(f4.events[0].position, down.position);
  EXPECT_EQ(f4.events[1].fingerId, 3);
  EXPECT_EQ(f4.text, "Zo\xC3\xAB \"q\"\\\b\n\x01");
  const RecordedFrame& f5 = r.frames[1];
  // Empty means the header's frame time held for this frame; frame 4 has its own 0.0213 because it
  // differed.
  EXPECT_FALSE(f5.seconds);
  EXPECT_FALSE(f5.screen) << "the size is said once, when it changes";
  EXPECT_FALSE(f4.strike);
  EXPECT_TRUE(f5.strike);
  EXPECT_EQ(f5.events[0].kind, PointerEvent::Kind::Cancel);
  EXPECT_EQ(f5.events[0].position, cancel.position);
}

// Without End there is no frame count, but the writer still leaves a mark every 60 frames even
// when nothing happens. Frames 0 to 149 give marks at 59 and 119, so 119 is the last frame known
// to have run; the following 30 are lost.
TEST(Recording, ARunCutShortKeepsItsLastMark) {
  std::ostringstream out;
  RecordingWriter writer(out, 1, 1.0f / 60.0f, {540, 960});
  for (long long f = 0; f < 150; ++f) writer.Frame(f, 1.0f / 60.0f, {540, 960}, {}, "");
  const ParsedRecording parsed = Parse(out.str());
  ASSERT_TRUE(parsed.recording) << parsed.error;
  EXPECT_FALSE(parsed.recording->frameCount);
  EXPECT_EQ(parsed.recording->lastFrame, 119) << "marked every 60 frames";
}

struct Refused {
  // Also used as the test's name, so it must be unique and made of letters, digits or underscores.
  const char* name;
  std::string text;
  const char* saying;
};

class RecordingRefused : public ::testing::TestWithParam<Refused> {};

// A refusal has to leave the recording empty as well as give the reason.
TEST_P(RecordingRefused, SaysWhy) {
  const ParsedRecording parsed = Parse(GetParam().text);
  EXPECT_FALSE(parsed.recording);
  EXPECT_NE(parsed.error.find(GetParam().saying), std::string::npos) << parsed.error;
}

// Rows fall into groups: not a recording at all, a header that is incomplete, repeated or out of
// range, and events that are malformed or out of order. The cut rows have no final newline: "@9
// down -1 1 12" could be the start of a longer number, so the line is refused although it would
// parse.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordingRefused,
    ::testing::Values(
        Refused{"Empty", "", "empty"},
        Refused{"Png", "\x89PNG\r\n\x1a\n", "not a swishline recording"},
        Refused{"OtherVersion", "swishline-recording 2\n", "format 2"},
        Refused{"NoSeed", "swishline-recording 1\nframe-seconds 0.1\nscreen 5 5\n", "missing"},
        Refused{"SeedTwice", kHeader + "seed 8\n", "line 5"},
        Refused{"NegativeSeed", "swishline-recording 1\nseed -1\n", "line 2"},
        Refused{"ZeroFrameSeconds", "swishline-recording 1\nseed 1\nframe-seconds 0\n", "line 3"},
        Refused{"HugeScreen", "swishline-recording 1\nseed 1\nframe-seconds 0.1\nscreen 99999 5\n",
                "line 4"},
        Refused{"EventBeforeHeader", "swishline-recording 1\n@3 down -1 1 1\n", "before the seed"},
        Refused{"FramesBackwards", kHeader + "@9 down -1 1 1\n@8 up -1 1 1\n", "too late"},
        Refused{"UnknownKind", kHeader + "@9 jump -1 1 1\n", "\"jump\""},
        Refused{"NaNPosition", kHeader + "@9 down -1 nan 1\n", "finite position"},
        Refused{"FingerBelowMouse", kHeader + "@9 down -2 1 1\n", "finger id"},
        Refused{"EventMissingANumber", kHeader + "@9 down -1 1\n", "line 5"},
        // The file ends inside a line, where a number may have lost its last digits.
        Refused{"CutMidLine", kHeader + "@9 down -1 1 12", "line 5: the line is cut short"},
        Refused{"CutMidHeader", "swishline-recording 1\nseed 12", "line 2: the line is cut"},
        Refused{"EndlessLine", kHeader + "# " + std::string(5000, 'x') + "\n", "line 5"},
        Refused{"HugeFrameSeconds", "swishline-recording 1\nseed 1\nframe-seconds 1e6\n", "line 3"},
        Refused{"HugeFrame", kHeader + "@9 seconds 1e6\n", "line 5"},
        Refused{"FrameBeyondAYear", kHeader + "@99999999999\n", "line 5"},
        Refused{"OpenQuote", kHeader + "@9 text \"abc\n", "quoted"},
        Refused{"BadEscape", kHeader + "@9 text \"a\\q\"\n", "quoted"},
        Refused{"EndTooEarly", kHeader + "@9\nend 5\n", "end line"},
        Refused{"AfterEnd", kHeader + "end 5\n@7\n", "after the end"}),
    [](const ::testing::TestParamInfo<Refused>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace swish
