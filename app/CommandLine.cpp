#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <string>

#include "platform/services/AppVersion.h"

namespace swish {

namespace {
// A year of frames: enough for any run, small enough to count in frames without overflow.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;
}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  Options options;
  CLI::App cli("Swishline: hold to charge, release to throw.", "swishline");
  cli.set_version_flag("--version", std::string("swishline ") + kAppVersion);
  cli.add_flag("--headless", options.headless, "Run the frame loop without a window");
  cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::PositiveNumber);
  cli.add_option("--seconds", options.seconds, "Stop after S seconds of frames at 60 a second")
      ->check(CLI::Validator(
          [](const std::string& text) -> std::string {
            double seconds = 0.0;
            if (!CLI::detail::lexical_cast(text, seconds) || !std::isfinite(seconds) ||
                seconds <= 0.0 || seconds > kMaxSeconds)
              return "must be a number of seconds above 0 and at most " +
                     std::to_string(static_cast<long long>(kMaxSeconds));
            return {};
          },
          "SECONDS"));
  cli.add_option("--seed", options.seed, "Seed the random generator for a reproducible run");
  cli.add_option("--data-dir", options.dataDir, "Keep progress.db and analytics.jsonl in DIR");
  cli.add_option("--screenshot", options.screenshot,
                 "Save the frame as a PNG after --frames N and exit (window only)");
  cli.add_option("--font", options.font, "TrueType font for all text")->check(CLI::ExistingFile);
  AddPlayOptions(cli, options.play);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return ExitNow{0};
  } catch (const CLI::CallForVersion&) {
    std::cout << "swishline " << kAppVersion << "\n";
    return ExitNow{0};
  } catch (const CLI::ParseError& e) {
    std::cerr << "swishline: " << e.what() << "\n" << cli.help();
    return ExitNow{2};
  }
  if (!options.screenshot.empty() && !options.frames) {
    std::cerr << "swishline: --screenshot needs --frames N\n" << cli.help();
    return ExitNow{2};
  }
  if (const std::string conflict = PlayOptionsConflict(options.play, options.seed.has_value());
      !conflict.empty()) {
    std::cerr << "swishline: " << conflict << "\n";
    return ExitNow{2};
  }
  return options;
}

std::optional<long long> FrameLimit(const Options& options) {
  std::optional<long long> limit;
  if (options.frames) limit = *options.frames;
  if (options.seconds) {
    const auto frames = static_cast<long long>(std::ceil(*options.seconds * kFramesPerSecond));
    limit = limit ? std::min(*limit, frames) : frames;
  }
  return limit;
}

}  // namespace swish
