/*
 * Binds the command line's play options to the caller's two structs, then judges whether the
 * chosen ones fit together. CLI11 writes through the references it was given while it parses, so
 * both structs must outlive the parse. PlayOptionsConflict looks only at PlayOptions, so the typed
 * skill and strike times must be converted out of PlayOptionTexts before it is called.
 */
#include "app/bot/PlayOptions.h"

#include <CLI/CLI.hpp>

namespace swish {

void AddPlayOptions(CLI::App& cli, PlayOptions& options, PlayOptionTexts& texts) {
  cli.add_flag("--autoplay", options.autoplay, "Let the bot play, through the pointer");
  cli.add_option("--skill", texts.skill, "The bot's skill, 0 (misses a lot) to 1 (default)")
      ->type_name("S");
  cli.add_option("--record", options.record, "Keep the run's seed and every frame's input in FILE");
  cli.add_option("--replay", options.replay, "Play the run recorded in FILE again, exactly");
  cli.add_option("--monkey", options.monkey,
                 "N random input gestures; a broken game rule stops the run with exit code 1")
      ->check(CLI::Range(1LL, 1LL << 40));
  cli.add_option("--levels", options.levels, "Stop once N levels have ended, back at the menu")
      ->check(CLI::Range(1, 1 << 20));
  cli.add_option("--knock-down-at", texts.knockDownAt,
                 "Knock the figure down T seconds of game time into a level, once for each T")
      ->type_name("T,...");
}

std::string PlayOptionsConflict(const PlayOptions& options, bool seedGiven) {
  if (options.skill && !options.autoplay) return "--skill is the bot's: it needs --autoplay";
  if (options.autoplay && options.monkey) return "--autoplay and --monkey both play: pick one";
  // Everything below concerns a replay, which brings its own seed and input; without one, --record
  // goes with the bot, the monkey or a player.
  if (options.replay.empty()) return {};
  if (!options.knockDownAt.empty())
    return "--replay strikes where the recording does: leave out --knock-down-at";
  if (options.autoplay || options.monkey)
    return "--replay plays the recorded input: leave out --autoplay and --monkey";
  if (seedGiven) return "--replay takes its seed from the recording: leave out --seed";
  if (!options.record.empty()) return "--replay and --record: record the run itself instead";
  return {};
}

}  // namespace swish
