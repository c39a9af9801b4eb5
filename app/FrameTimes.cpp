/*
 * Writes each timed frame to a text file and sums the frames up at the end. Open starts the file,
 * Add then puts a frame both in the file and in frames_, and WriteSummary groups frames_ and has
 * SpreadOf reduce each group to one line. The summary reads nothing back from the file; Close
 * reports how the writing went.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace swish {

namespace {

// The frame that `percent` of the sorted frames cost no more than.
double NearestRank(const std::vector<double>& sorted, double percent) {
  const auto rank =
      static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
  // Needs a non-empty list, which SpreadOf sees to. Ranks count from 1: 99 percent of 150 frames
  // gives ceil(148.5) = 149, so index 148.
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void WriteLine(std::ostream& out, const std::string& what, std::vector<double> milliseconds) {
  const FrameSpread spread = SpreadOf(std::move(milliseconds));
  char line[160];
  std::snprintf(line, sizeof line,
                "frame times, %s: %zu frames, median %.2f ms, p99 %.2f ms, max %.2f ms\n",
                what.c_str(), spread.count, spread.median, spread.p99, spread.max);
  out << line;
}

const char* ScreenName(bool menu) { return menu ? "menu" : "play"; }

}  // namespace

FrameSpread SpreadOf(std::vector<double> milliseconds) {
  if (milliseconds.empty()) return {};
  std::sort(milliseconds.begin(), milliseconds.end());
  return {milliseconds.size(), NearestRank(milliseconds, 50.0), NearestRank(milliseconds, 99.0),
          milliseconds.back()};
}

FrameTimes::FrameTimes(const std::string& path) : path_(path), file_(path, std::ios::trunc) {}

std::unique_ptr<FrameTimes> FrameTimes::Open(const std::string& path, std::string& error) {
  std::unique_ptr<FrameTimes> times(new FrameTimes(path));
  times->file_ << "# frame milliseconds environment screen\n";
  // A failed open leaves the stream failed and the header unwritten, so this one test covers both.
  if (!times->file_) {
    error = "--frame-times cannot write " + path;
    return nullptr;
  }
  return times;
}

void FrameTimes::Add(double milliseconds, const FrameShown& shown) {
  char line[64];
  // The size before the push below is this frame's number, counted from 0.
  std::snprintf(line, sizeof line, "%zu %.3f %d %s\n", frames_.size(), milliseconds,
                shown.environment, ScreenName(shown.menu));
  file_ << line;
  frames_.push_back({milliseconds, shown});
}

void FrameTimes::WriteSummary(std::ostream& out) const {
  // The maps' order is the order of the lines: lower environments first, and false (play) before
  // true (menu).
  std::map<std::pair<int, bool>, std::vector<double>> byEnvironment;
  std::map<bool, std::vector<double>> byScreen;
  for (const Frame& frame : frames_) {
    byEnvironment[{frame.shown.environment, frame.shown.menu}].push_back(frame.milliseconds);
    byScreen[frame.shown.menu].push_back(frame.milliseconds);
  }
  for (auto& [key, milliseconds] : byEnvironment)
    WriteLine(out,
              (key.first > 0 ? "environment " + std::to_string(key.first) : "no environment") +
                  " " + ScreenName(key.second),
              std::move(milliseconds));
  // Play before menu, as in the lines above.
  for (auto& [menu, milliseconds] : byScreen)
    WriteLine(out, std::string("every environment ") + ScreenName(menu), std::move(milliseconds));
}

std::string FrameTimes::Close() {
  file_.close();
  // The stream's failure state sticks, so an earlier failed write shows here as well as a failed
  // last flush.
  return file_ ? std::string() : "--frame-times could not write all of " + path_;
}

}  // namespace swish
