#pragma once
// WebProbe: what the page's tests see of the running game, as a player would see it, from
// JavaScript: `UTF8ToString(Module._swishline_probe())` (or the text read from HEAPU8 at that
// address) is one JSON object:
//   {"screen":[786,1702],"panels":"MenuCanvas + CoinCanvas",
//    "controls":{"StartButton":[393,1012],...},"balls":[[0,-300,0],...]}
// with the shown controls' centres in the canvas's pixels and the player's balls' positions in
// centimetres (a ball not yet thrown rests under the floor). Nothing else of the game is reached
// from the page; a player never calls it.
namespace swish {

class Scene;

// The scene the probe answers for, or null once it is gone.
void WatchForProbe(Scene* scene);

}  // namespace swish
