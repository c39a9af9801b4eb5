#pragma once
// The 52 online handles the computer opponents wear and the standings board lists, in one fixed
// order: 3 to 13 characters, letters or letters and 2 to 4 digits, one with an underscore; two
// pairs differ only in case, and 29 are longer than the 6 characters the board shows whole.
#include <array>
#include <string_view>

namespace swish {

inline constexpr std::array<std::string_view, 52> kBotNicknames = {
    "hoopwizard", "swishking",    "dunkmaster99", "netburner",     "Skyhooker",   "bouncebro",
    "rimrattler", "threepointer", "alleyoop77",   "courtjester",   "fadeaway",    "Jumpshot2024",
    "ballhog",    "buzzerbeat",   "crossover",    "splashzone",    "backboard88", "tripledouble",
    "Hangtime",   "hangtime",     "swish_queen",  "nothingbutnet", "dribbler123", "freethrow",
    "Layupking",  "streetballer", "bankshot",     "airballer",     "Reboundr",    "zoom",
    "Ace",        "ace",          "jumper",       "hoop42",        "dunky",       "blaze",
    "Milo",       "tara12",       "nova",         "rimz",          "pixel",       "Flash",
    "kiki88",     "spinz",        "moose",        "jet007",        "lulu",        "Bolt",
    "yeti",       "max300",       "rio",          "sunny",
};

}  // namespace swish
