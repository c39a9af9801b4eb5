#pragma once
// FrameLoop: the game in a window, a frame at a time, the same on the desktop and in the
// browser. A step takes the window's events, runs the scene for the time since the last frame
// (as the session paces it), draws the frame and presents it. The host decides when the next
// step comes: the desktop host in a loop of its own, the web host at the browser's animation
// frame. Per-frame work a host adds (sound held while hidden, the window's size remembered)
// goes into Step, so that both hosts do it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/render/gl/GlWindow.h"

union SDL_Event;

namespace swish {

class FrameTimes;
class GlRenderer;
class Input;
class PlaySession;
class Scene;
class ScreenReader;
class WindowServices;

class FrameLoop {
 public:
  // What a step did, and so what the host waits for before the next.
  enum class Step {
    kDrawn,   // a frame was drawn and presented
    kHidden,  // the window is minimised or hidden: nothing drawn until it is back
    kNoArea,  // the window has no area to draw in: nothing drawn
    kDone,    // the window was closed, the session is over or the last frame is drawn
  };

  // Null, with the reason in `error`, when there is no display or nothing to draw with.
  // `setUp`, when given, builds the scene on a worker while the window opens, and the worker then
  // runs the scene's first frame at the size the window opens at (the first step only draws it);
  // the loop touches the scene only once that is done, and what it throws comes out of Open.
  static std::unique_ptr<FrameLoop> Open(const Options& options, Scene& scene, PlaySession& session,
                                         const GlWindowOptions& window, std::string& error,
                                         const std::function<void()>& setUp = {});
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  Step RunStep();
  // Blocks on the window's events until it is shown again or closed.
  void WaitWhileHidden();
  // The scene's target frame rate, 0 for the display's pace.
  int TargetFrameRate() const;
  // Ends the session and the sound (no device pulls it after this): the program's exit code (1
  // with a message when the screenshot asked for could not be written).
  int Finish();

  GlWindow& window() { return *window_; }

 private:
  // What the window's events ask of the loop.
  struct WindowState {
    bool quit = false;
    bool hidden = false;      // minimised or hidden: no frames are run
    bool clockStale = false;  // time passed while hidden is not given to the game
  };

  FrameLoop(const Options& options, Scene& scene, PlaySession& session);
  // The scene's systems the frames draw from, added before the first frame runs.
  void AddRenderSystems();
  // Runs the scene for `seconds` of the host's time on a screen of `width` x `height` pixels and
  // lays out its UI: whether the session goes on. Touches no window, so a worker may run it.
  bool RunScene(float seconds, int width, int height);
  void HandleEvent(const SDL_Event& event);
  // For --frame-times: the frame's cost from `started` (the step's start) until the GPU is done
  // with it, and what it showed.
  void TimeFrame(std::uint64_t started);

  const Options& options_;
  Scene& scene_;
  PlaySession& session_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<WindowServices> services_;
  WindowState state_;
  Input* input_ = nullptr;  // null while the game plays a recording
  std::optional<long long> frameLimit_;
  long long frame_ = 0;
  // The first frame, run by the set-up's worker and not yet drawn: whether the session goes on.
  std::optional<bool> firstFrameRun_;
  std::uint64_t last_ = 0;                  // the performance counter at the last step
  std::string screenshotError_;             // why the screenshot asked for was not written
  std::unique_ptr<FrameTimes> frameTimes_;  // null unless --frame-times
  std::unique_ptr<ScreenReader> screen_;    // what the timed frames show
};

}  // namespace swish
