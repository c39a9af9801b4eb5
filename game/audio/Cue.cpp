/*
 * Looks up the sound name and the interface flag of a cue, and the song of an environment.
 */
#include "game/audio/Cue.h"

#include <iterator>

#include "platform/audio/SceneAudio.h"

namespace swish {

std::string_view CueName(Cue cue) {
  // In the order of the cues.
  static constexpr std::string_view kNames[] = {
      "charge",        "throw",    "rim",       "swish",      "backboard",
      "coin",          "levelwon", "levellost", "tick",       "knockdown",
      kButtonTapSound, "purchase", "miss",      "rivalscore", "bossscore"};
  // Catches a missing name but not a swapped one: Cue::Rim has the value 2 and reads entry 2,
  // whatever stands there.
  static_assert(std::size(kNames) == kAllCues.size());
  return kNames[static_cast<std::size_t>(cue)];
}

bool IsInterfaceCue(Cue cue) {
  switch (cue) {
    case Cue::LevelWon:
    case Cue::LevelLost:
    case Cue::KnockDown:
    case Cue::ButtonTap:
    case Cue::Purchase:
      return true;
    default:
      return false;
  }
}

std::string_view EnvironmentSong(int environment) {
  static constexpr std::array<std::string_view, 5> kSongs{"city", "island", "rooftops", "boulevard",
                                                          "beach"};
  // Environment 1 reads entry 0; 0 or 6 gives an empty view, which CuePlayer takes as no change.
  return environment >= 1 && environment <= 5 ? kSongs[environment - 1] : std::string_view{};
}

}  // namespace swish
