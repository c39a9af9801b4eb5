#pragma once
// The host's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/bot/PlayOptions.h"
#include "platform/services/WindowSize.h"

namespace swish {

struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::optional<double> seconds;
  std::optional<std::uint64_t> seed;
  std::string dataDir;  // empty: $XDG_DATA_HOME/swishline or ~/.local/share/swishline
  std::string screenshot;
  std::string font;
  std::string audioOut;  // headless only: the run's sound as a WAV file; empty renders none
  PlayOptions play;      // the bot, the monkey, recordings
  bool verbose = false;  // the log's debug lines on standard error too
  std::optional<WindowSize> window;  // none: the size the window was last left at, or 540x960
  bool replayOnStore = false;  // --replay on the store already in the data folder (screenshots)
  std::string frameTimes;      // window only: each frame's cost, one line a frame; empty times none
};

// What the command line asks for: options to run with, or an exit with text already printed.
struct ExitNow {
  int code;
};
using ParsedCommandLine = std::variant<Options, ExitNow>;

// Prints help, the version, or a one-line reason with the usage (exit code 2) as needed.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// What the options ask of the data folder `dataDir` (the one the run will use), checked before
// anything in it is opened: a replay plays a first launch again, so it is refused on a folder
// that holds anything but an earlier run's lock file (a player's progress, say), unless
// --replay-on-store asks for exactly that. Prints the reason, as ParseCommandLine does.
std::optional<ExitNow> CheckDataFolder(const Options& options, const std::string& dataDir);

// The frame rate that --seconds is counted in, by both hosts.
constexpr double kFramesPerSecond = 60.0;

// How many frames the run lasts: --frames, or --seconds of frames, whichever ends first; none
// means until the window is closed or the program interrupted. Counted in frames, not game time,
// so a run ends even while the game has stopped its clock.
std::optional<long long> FrameLimit(const Options& options);

}  // namespace swish
