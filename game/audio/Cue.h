#pragma once
// Cue: the moments of play that are heard, and the name of each one's sound in the audio
// service (the sounds themselves are made by the content, one per cue).
#include <array>
#include <string_view>

namespace swish {

enum class Cue {
  Charge,         // a rising tone while the throw is held
  Throw,          // the ball leaves the hand
  Rim,            // the ball hits the rim
  Swish,          // a clean shot drops through the net
  Backboard,      // the ball hits the board
  Coin,           // a coin collected; a quick run climbs in pitch
  LevelWon,       // a passed level or a won duel
  LevelLost,      // a lost race or duel
  CountdownTick,  // each of the duel's last five seconds
  KnockDown,      // the player's figure is knocked over
  ButtonTap,      // any button of the interface
  Purchase,       // an outfit or ball skin bought
  Miss,           // a throw of the player's that missed, as its hint shows
  RivalScore,     // a race rival's ball drops through a hoop
  BossScore,      // the duel's boss scores
};

inline constexpr std::array kAllCues{
    Cue::Charge,    Cue::Throw,    Cue::Rim,       Cue::Swish,         Cue::Backboard,
    Cue::Coin,      Cue::LevelWon, Cue::LevelLost, Cue::CountdownTick, Cue::KnockDown,
    Cue::ButtonTap, Cue::Purchase, Cue::Miss,      Cue::RivalScore,    Cue::BossScore};

std::string_view CueName(Cue cue);
// Interface cues play on while the game's time stands still (the game-over panel after a
// knock-down is shown at time scale 0); the others hold with the world.
bool IsInterfaceCue(Cue cue);

// The song of environment 1 to 5 (city, island, rooftops, boulevard, beach); empty otherwise.
std::string_view EnvironmentSong(int environment);

}  // namespace swish
