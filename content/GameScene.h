#pragma once
// The game's one scene, as the level designer sets it up.
namespace swish {

class Scene;

// Builds every object of the game's scene, sleeping; the caller then starts the scene.
void BuildGameScene(Scene& scene);

}  // namespace swish
