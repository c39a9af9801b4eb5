#include "app/CommandLine.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/InstanceLock.h"
#include "app/bot/Recording.h"
#include "platform/services/AppVersion.h"
#include "platform/services/FloatText.h"
#include "platform/ui/FontAtlas.h"

namespace swish {

namespace {

// A year of frames: enough for any run, small enough to count in frames without overflow.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;
constexpr double kMaxKnockDownSeconds = 3600.0;  // an hour into a level

// What each of the host's own options takes, as its error line says it.
const std::map<std::string, std::string, std::less<>> kTakes = {
    {"--frames", "a whole number of frames from 1 to 2147483647"},
    {"--seconds", "a number of seconds above 0, at most 31536000 (a year)"},
    {"--seed", "a whole number from 0 to 18446744073709551615"},
    {"--data-dir", "a folder"},
    {"--screenshot", "a PNG file name"},
    {"--font", "a TrueType font file"},
    {"--audio-out", "a WAV file name"},
    {"--skill", "a number from 0 to 1"},
    {"--knock-down-at", "seconds from 0 to 3600, separated by commas"},
    {"--record", "a file name"},
    {"--replay", "a recording file"},
    {"--window", "a size WIDTHxHEIGHT, each side 200 to 8192"},
    {"--frame-times", "a file name"},
};

std::string_view Takes(std::string_view option) {
  const auto it = kTakes.find(option);
  return it != kTakes.end() ? std::string_view(it->second) : std::string_view("a value");
}

// Every malformed use is refused with one short line and exit code 2.
ExitNow Say(std::string_view line) {
  std::cerr << "swishline: " << line << "\n";
  return ExitNow{2};
}

// "--frames takes ..., not "0x10"", the value cut short if long.
ExitNow Refuse(std::string_view option, std::string_view why) {
  return Say(std::string(option) + " takes " + std::string(Takes(option)) + ", " +
             std::string(why));
}

// A value as an error line shows it, cut short if long.
std::string Shown(std::string_view value) {
  constexpr std::size_t kShown = 24;
  std::string shown(value.substr(0, kShown));
  if (value.size() > kShown) shown += "...";
  return shown;
}

ExitNow RefuseValue(std::string_view option, std::string_view value) {
  return Refuse(option, value.empty() ? "not an empty name" : "not \"" + Shown(value) + "\"");
}

// Decimal digits only: no sign, no spaces, no 0x; within the bounds.
template <typename T>
std::optional<T> WholeNumber(std::string_view text, T low, T high) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// A decimal number within [low, high]: never "nan" or "inf", never an empty text.
std::optional<double> Number(std::string_view text, double low, double high) {
  const std::optional<double> value = ReadDouble(text);
  if (!value || !std::isfinite(*value) || *value < low || *value > high) return std::nullopt;
  return value;
}

std::optional<double> Seconds(std::string_view text) {
  const std::optional<double> value = Number(text, 0.0, kMaxSeconds);
  if (!value || *value <= 0.0) return std::nullopt;
  return value;
}

// "12.5,40": numbers within [low, high], one between each pair of commas.
std::optional<std::vector<double>> NumberList(std::string_view text, double low, double high) {
  std::vector<double> numbers;
  for (;;) {
    const std::size_t comma = text.find(',');
    const std::optional<double> number = Number(text.substr(0, comma), low, high);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string_view::npos) return numbers;
    text.remove_prefix(comma + 1);
  }
}

// Why the run could not write `path`, found now rather than when the run is over; empty when
// it can: the folder exists and takes files, and the name is no folder or unwritable file.
std::string CannotWrite(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file(path);
  if (fs::is_directory(file, error)) return "it is a folder";
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, error)) return "its folder does not exist";
  if (access(folder.c_str(), W_OK) != 0) return "its folder cannot be written";
  if (fs::exists(file, error) && access(file.c_str(), W_OK) != 0) return "it cannot be written";
  return {};
}

std::optional<ExitNow> RefuseUnwritable(std::string_view option, const std::string& path) {
  if (path.empty()) return RefuseValue(option, path);
  const std::string why = CannotWrite(path);
  if (why.empty()) return std::nullopt;
  return Refuse(option, "not \"" + Shown(path) + "\": " + why);
}

// "1280x720": two whole numbers around one "x", each a side a window may have.
std::optional<WindowSize> WindowSizeText(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width =
      WholeNumber(text.substr(0, x), WindowSize::kSmallestSide, WindowSize::kLargestSide);
  const auto height =
      WholeNumber(text.substr(x + 1), WindowSize::kSmallestSide, WindowSize::kLargestSide);
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

// A recording to replay: a file of its own, of a size a recording has (a device or a huge file
// would be read without end). What it holds is read, line by line, before the store is opened.
std::optional<ExitNow> RefuseRecordingFile(const std::string& path) {
  if (path.empty()) return RefuseValue("--replay", path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return Refuse("--replay", "not \"" + Shown(path) + "\": no such file");
  if (std::filesystem::file_size(path, error) > kMaxRecordingBytes)
    return Refuse("--replay", "not \"" + Shown(path) + "\": it is larger than any recording");
  return std::nullopt;
}

// An option that takes a value must not take the next option as it ("--data-dir --headless"),
// nor stand last with none.
std::optional<ExitNow> MissingValue(const CLI::App& cli, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const CLI::Option* option = cli.get_option_no_throw(std::string(argument));
    if (!option || option->get_expected_max() == 0) continue;  // a flag
    if (i + 1 == argc) return Refuse(argument, "and none is given");
    const std::string_view value = argv[i + 1];
    if (value.starts_with("--")) return Refuse(argument, "not the option " + std::string(value));
    ++i;
  }
  return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  Options options;
  std::string frames, seconds, seed, window;
  PlayOptionTexts play;
  CLI::App cli("Swishline: hold to charge, release to throw.", "swishline");
  cli.set_version_flag("--version", std::string("swishline ") + kAppVersion);
  cli.add_flag("--headless", options.headless, "Run the frame loop without a window");
  cli.add_option("--frames", frames, "Stop after N frames")->type_name("N");
  cli.add_option("--seconds", seconds, "Stop after S seconds of frames at 60 a second")
      ->type_name("S");
  cli.add_option("--seed", seed, "Seed the random generator for a reproducible run")
      ->type_name("N");
  cli.add_option("--data-dir", options.dataDir, "Keep progress.db and analytics.jsonl in DIR")
      ->type_name("DIR");
  cli.add_option("--screenshot", options.screenshot,
                 "Save the frame as a PNG after --frames N and exit (window only)")
      ->type_name("FILE");
  cli.add_option("--font", options.font, "TrueType font for all text")->type_name("FILE");
  cli.add_option("--audio-out", options.audioOut,
                 "Render the headless run's sound into a WAV file (otherwise none is rendered)")
      ->type_name("FILE");
  AddPlayOptions(cli, options.play, play);
  cli.add_flag("--verbose", options.verbose, "Print the game's debug lines too");
  cli.add_option("--window", window,
                 "Open the window at this size (default: as last left); headless, lay the "
                 "screen out at it")
      ->type_name("WxH");
  cli.add_flag("--replay-on-store", options.replayOnStore,
               "Play --replay on the store already in --data-dir, not a first launch's");
  cli.add_option("--frame-times", options.frameTimes,
                 "Write what each window frame cost, and what it showed, to FILE")
      ->type_name("FILE");

  if (std::optional<ExitNow> missing = MissingValue(cli, argc, argv)) return *missing;
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return ExitNow{0};
  } catch (const CLI::CallForVersion&) {
    std::cout << "swishline " << kAppVersion << "\n";
    return ExitNow{0};
  } catch (const CLI::ParseError& e) {
    return Say(std::string(e.what()) + " (swishline --help lists the options)");
  }

  if (cli.count("--frames")) {
    options.frames = WholeNumber(frames, 1, std::numeric_limits<int>::max());
    if (!options.frames) return RefuseValue("--frames", frames);
  }
  if (cli.count("--seconds")) {
    options.seconds = Seconds(seconds);
    if (!options.seconds) return RefuseValue("--seconds", seconds);
  }
  if (cli.count("--seed")) {
    options.seed = WholeNumber<std::uint64_t>(seed, 0, std::numeric_limits<std::uint64_t>::max());
    if (!options.seed) return RefuseValue("--seed", seed);
  }
  // An empty folder would quietly be the player's own data folder.
  if (cli.count("--data-dir") && options.dataDir.empty()) return RefuseValue("--data-dir", "");
  if (cli.count("--font")) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(options.font, error) || !FontAtlas::Load(options.font))
      return RefuseValue("--font", options.font);
  }
  if (cli.count("--screenshot")) {
    if (auto refused = RefuseUnwritable("--screenshot", options.screenshot)) return *refused;
    if (options.headless) return Say("--screenshot saves the window's frame: leave out --headless");
    if (!options.frames) return Say("--screenshot needs --frames N");
  }
  if (cli.count("--audio-out")) {
    if (auto refused = RefuseUnwritable("--audio-out", options.audioOut)) return *refused;
    if (!options.headless) return Say("--audio-out records a headless run: add --headless");
  }
  if (cli.count("--skill")) {
    options.play.skill = Number(play.skill, 0.0, 1.0);
    if (!options.play.skill) return RefuseValue("--skill", play.skill);
  }
  if (cli.count("--knock-down-at")) {
    auto times = NumberList(play.knockDownAt, 0.0, kMaxKnockDownSeconds);
    if (!times) return RefuseValue("--knock-down-at", play.knockDownAt);
    options.play.knockDownAt = std::move(*times);
  }
  if (cli.count("--record"))
    if (auto refused = RefuseUnwritable("--record", options.play.record)) return *refused;

  if (cli.count("--frame-times")) {
    if (auto refused = RefuseUnwritable("--frame-times", options.frameTimes)) return *refused;
    if (options.headless)
      return Say("--frame-times times the window's frames: leave out --headless");
  }
  if (cli.count("--window")) {
    options.window = WindowSizeText(window);
    if (!options.window) return RefuseValue("--window", window);
  }
  if (const std::string conflict = PlayOptionsConflict(options.play, options.seed.has_value());
      !conflict.empty())
    return Say(conflict);
  if (options.replayOnStore && !cli.count("--replay"))
    return Say("--replay-on-store plays a recording: add --replay FILE");
  if (cli.count("--replay"))
    if (auto refused = RefuseRecordingFile(options.play.replay)) return *refused;
  return options;
}

std::optional<ExitNow> CheckDataFolder(const Options& options, const std::string& dataDir) {
  if (options.play.replay.empty() || options.replayOnStore) return std::nullopt;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, error))
    if (entry.path().filename() != InstanceLock::kFileName)
      return Say("--replay plays a first launch again: give it an empty --data-dir, not " +
                 Shown(dataDir));
  return std::nullopt;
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
