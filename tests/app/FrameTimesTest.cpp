/*
 * Checks how frame durations are reduced to a median, a 99th percentile and a maximum, and how
 * they are logged and summed up. Durations go in through Add with an environment number and a menu
 * flag; each becomes a line of the file, and WriteSummary groups them by those two values.
 * Failures come back as text, from Open through its error argument and from Close as its result,
 * where an empty string means success.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameTimes.h"
#include "tests/support/TempDir.h"

namespace swish::testing {
namespace {

// Gives 1 to n out of order, so a spread that forgot to sort would fail. For n = 4 the values are
// reversed to 4 3 2 1 and then rotated by 4 / 3 = 1 to 3 2 1 4.
std::vector<double> OneTo(int n) {
  std::vector<double> values(static_cast<std::size_t>(n));
  std::iota(values.begin(), values.end(), 1.0);
  // Unsorted, as frames come.
  std::reverse(values.begin(), values.end());
  std::rotate(values.begin(), values.begin() + n / 3, values.end());
  return values;
}

// Nearest rank picks an actual frame and never averages two: the rank is the share times the
// count, rounded up. Of 4 frames the median is rank 2, so 2.0 and not 2.5, and p99 is 3.96 rounded
// up to rank 4. No frames at all give zeros.
TEST(FrameTimes, SpreadIsNearestRank) {
  struct Case {
    std::vector<double> frames;
    FrameSpread spread;
  };
  std::vector<double> spikes(200, 5.0);
  // For 200 frames p99 is rank 198. Two spikes fill ranks 199 and 200, so p99 stays at 5.0; a
  // third, at 30.0, moves into rank 198.
  spikes[17] = spikes[150] = 40.0;  // 1 % of the frames
  std::vector<double> threeSpikes = spikes;
  threeSpikes[3] = 30.0;  // 1.5 %: the p99 frame is a spike
  for (const Case& c : {
           Case{{}, {0, 0.0, 0.0, 0.0}},
           Case{{7.5}, {1, 7.5, 7.5, 7.5}},
           Case{{4.0, 2.0, 3.0, 1.0}, {4, 2.0, 4.0, 4.0}},
           Case{OneTo(100), {100, 50.0, 99.0, 100.0}},
           Case{OneTo(99), {99, 50.0, 99.0, 99.0}},
           Case{OneTo(1000), {1000, 500.0, 990.0, 1000.0}},
           Case{spikes, {200, 5.0, 5.0, 40.0}},
           Case{threeSpikes, {200, 5.0, 30.0, 40.0}},
       }) {
    const FrameSpread spread = SpreadOf(c.frames);
    EXPECT_EQ(spread.count, c.spread.count);
    EXPECT_EQ(spread.median, c.spread.median) << c.frames.size() << " frames";
    EXPECT_EQ(spread.p99, c.spread.p99) << c.frames.size() << " frames";
    EXPECT_EQ(spread.max, c.spread.max) << c.frames.size() << " frames";
  }
}

// The summary lists environments in rising order, play before menu, leaves out empty groups and
// ends with totals. Environment 0 is printed as "no environment" yet counts in the totals: the
// menu frames 12.5 and 20.0 give a median at rank 1, 12.50.
TEST(FrameTimes, WritesEveryFrameAndSumsUpPerEnvironmentAndScreen) {
  TempDir dir;
  std::string error;
  auto times = FrameTimes::Open(dir.File("frames.txt"), error);
  ASSERT_TRUE(times) << error;
  times->Add(12.5, {0, true});  // the first menu, before any level was built
  times->Add(20.0, {2, true});
  times->Add(8.0, {2, false});
  times->Add(10.0, {2, false});
  times->Add(4.0, {1, false});
  std::ostringstream summary;
  times->WriteSummary(summary);
  EXPECT_EQ(times->Close(), "");

  EXPECT_EQ(ReadBytes(dir.File("frames.txt")),
            "# frame milliseconds environment screen\n"
            "0 12.500 0 menu\n"
            "1 20.000 2 menu\n"
            "2 8.000 2 play\n"
            "3 10.000 2 play\n"
            "4 4.000 1 play\n");
  EXPECT_EQ(summary.str(),
            "frame times, no environment menu: 1 frames, median 12.50 ms, p99 12.50 ms, max "
            "12.50 ms\n"
            "frame times, environment 1 play: 1 frames, median 4.00 ms, p99 4.00 ms, max 4.00 ms\n"
            "frame times, environment 2 play: 2 frames, median 8.00 ms, p99 10.00 ms, max 10.00 "
            "ms\n"
            "frame times, environment 2 menu: 1 frames, median 20.00 ms, p99 20.00 ms, max 20.00 "
            "ms\n"
            "frame times, every environment play: 3 frames, median 8.00 ms, p99 10.00 ms, max "
            "10.00 ms\n"
            "frame times, every environment menu: 2 frames, median 12.50 ms, p99 20.00 ms, max "
            "20.00 ms\n");
}

TEST(FrameTimes, AFileThatCannotBeWrittenIsSaid) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(FrameTimes::Open(dir.File("no/such/folder/frames.txt"), error));
  EXPECT_NE(error.find("--frame-times cannot write"), std::string::npos) << error;

  // A full disk: the lines are lost, and Close says so.
  auto times = FrameTimes::Open("/dev/full", error);
  // /dev/full can be opened but every write to it fails for lack of space, so the error has to
  // surface later, at Close.
  ASSERT_TRUE(times) << error;
  for (int i = 0; i < 10000; ++i) times->Add(1.0, {1, false});
  EXPECT_NE(times->Close().find("could not write all of /dev/full"), std::string::npos);
}

}  // namespace
}  // namespace swish::testing
