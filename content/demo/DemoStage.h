#pragma once
// The demo stage: a city street with one hoop, a figure that throws a ball through it every few
// seconds along a drawn arc, a turning obstacle, a swaying net, and the match's UI widgets. It
// shows every part of the engine at work, in a window and headless alike.
namespace swish {

class Scene;

// Builds the stage's objects, sleeping; the caller starts the scene.
void BuildDemoStage(Scene& scene);

}  // namespace swish
