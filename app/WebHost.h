#pragma once
// The web host: the game in the page's canvas, a frame at each of the browser's animation
// frames, through the same frame loop as the desktop window. The canvas fills the page at the
// device's pixel ratio, capped where a frame would cost too much (kMaxPixelRatio,
// kMaxFramePixels in WebHost.cpp).
#include <memory>

namespace swish {

struct GameRun;

// Starts the frames and answers at once (0), or 1 with a message when the page cannot draw.
// The run is kept until the session is over; then its exit code goes to the page's
// Module.onGameEnd, if it has one.
int RunWeb(std::unique_ptr<GameRun> run);

}  // namespace swish
