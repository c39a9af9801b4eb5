#pragma once
// The demo's UI on the 1080x1920 reference canvas: a top bar with the level, the four-basket
// progress slider, the combo bar with its multiplier and the coin counter; the score in large
// figures under it; and a throw button at the bottom.
namespace swish {

class Scene;

namespace demo {

class BallLauncher;
class DemoScoreboard;

// The widgets, wired to `scoreboard` (which they show) and `launcher` (which the button throws).
void BuildHud(Scene& scene, DemoScoreboard& scoreboard, BallLauncher& launcher);

}  // namespace demo
}  // namespace swish
