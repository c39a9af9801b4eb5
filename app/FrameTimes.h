#pragma once
// FrameTimes: what each window frame cost and what it showed, for --frame-times. Every frame is
// written as one line as it is drawn (so a run cut short keeps what it timed):
//
//   # frame milliseconds environment screen
//   0 31.204 1 menu
//   1 7.981 1 menu
//
// and at the end of the run the frames are summed up per environment and screen: count,
// median, 99th percentile and slowest frame.
#include <cstddef>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace swish {

// What a frame showed: the environment whose scenery was drawn (1 to 5, 0 before any level was
// built) and whether a menu or another panel screen was up rather than play.
struct FrameShown {
  int environment = 0;
  bool menu = false;
};

// The spread of some frames' costs, in milliseconds. Percentiles are nearest-rank: the frame
// that many hundredths of the frames, rounded up, cost no more than; so the p99 of a hundred
// frames is the second dearest, and of ninety-nine or fewer the dearest.
struct FrameSpread {
  std::size_t count = 0;
  double median = 0.0, p99 = 0.0, max = 0.0;
};
FrameSpread SpreadOf(std::vector<double> milliseconds);

class FrameTimes {
 public:
  // Null, with the reason in `error`, when `path` cannot be written.
  static std::unique_ptr<FrameTimes> Open(const std::string& path, std::string& error);

  void Add(double milliseconds, const FrameShown& shown);
  // A line for every environment and screen that had frames, then one for each screen over all
  // environments:
  //   frame times, environment 2 play: 3120 frames, median 9.41 ms, p99 14.02 ms, max 21.30 ms
  void WriteSummary(std::ostream& out) const;
  // Empty when every line reached the file, else why not.
  std::string Close();

 private:
  struct Frame {
    double milliseconds;
    FrameShown shown;
  };
  explicit FrameTimes(const std::string& path);

  std::string path_;
  std::ofstream file_;
  std::vector<Frame> frames_;
};

}  // namespace swish
