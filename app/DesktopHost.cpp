#include "app/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "app/WindowSizeMemory.h"
#include "app/bot/PlaySession.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SdlSpeakers.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/SdlHaptics.h"
#include "platform/services/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SdlTextEditing.h"

namespace swish {

namespace {

// What the window's events ask of the loop.
struct WindowState {
  bool quit = false;
  bool hidden = false;      // minimised or hidden: no frames are run
  bool clockStale = false;  // time passed while hidden is not given to the game
};

void HandleWindowEvent(const SDL_Event& event, WindowState& state) {
  if (event.type == SDL_QUIT) state.quit = true;
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      state.quit = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      state.hidden = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (state.hidden) state.clockStale = true;
      state.hidden = false;
      break;
    default:
      break;
  }
}

// Services the window provides for as long as it is open, put back as they were after.
class WindowServices {
 public:
  explicit WindowServices(Scene& scene) : scene_(scene), previous_(scene.services().haptics) {
    scene.services().haptics = &haptics_;
    if (Audio* audio = scene.services().audio)
      speakers_ = std::make_unique<SdlSpeakers>(*audio, scene.services().log);
  }
  WindowServices(const WindowServices&) = delete;
  WindowServices& operator=(const WindowServices&) = delete;
  ~WindowServices() { scene_.services().haptics = previous_; }

  // Minimised: the sound holds, and goes on where it was when the window is back. Called on
  // every pass of the loop, it also hears how the opening of the sound output went.
  void SetHidden(bool hidden) {
    if (!speakers_) return;
    speakers_->Poll();
    speakers_->SetPaused(hidden);
  }

 private:
  Scene& scene_;
  Haptics* previous_;
  SdlHaptics haptics_;
  std::unique_ptr<SdlSpeakers> speakers_;
};

// Window events steer the loop; pointer, touch and text events go to the game's input, unless
// the game plays a recording (`input` null).
void HandleEvent(const SDL_Event& event, const GlWindow& window, Input* input, WindowState& state) {
  HandleWindowEvent(event, state);
  if (!input) return;
  int width = 0, height = 0, drawableWidth = 0, drawableHeight = 0;
  SDL_GetWindowSize(window.window(), &width, &height);
  window.DrawableSize(drawableWidth, drawableHeight);
  const Vec2 drawable(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
  const Vec2 windowToPixels = width > 0 && height > 0 ? drawable / Vec2(static_cast<float>(width),
                                                                        static_cast<float>(height))
                                                      : Vec2(1.0f);
  FeedSdlEvent(event, *input, windowToPixels, drawable);
  FeedSdlEditingKey(event, *input);
}

}  // namespace

int RunDesktop(const Options& options, Scene& scene, PlaySession& session) {
  std::string error;
  WindowSizeMemory windowSize(scene.services().settings, scene.services().log);
  GlWindowOptions windowOptions;
  const WindowSize opening =
      windowSize.OpeningSize(options.window, {windowOptions.width, windowOptions.height});
  windowOptions.width = opening.width;
  windowOptions.height = opening.height;
  std::unique_ptr<GlWindow> window = GlWindow::Open(windowOptions, &error);
  if (!window) {
    std::cerr << "swishline: no display: run with --headless (" << error << ")\n";
    return 1;
  }
  std::unique_ptr<GlRenderer> renderer;
  try {
    renderer = std::make_unique<GlRenderer>();
  } catch (const std::runtime_error& e) {
    std::cerr << "swishline: cannot draw: " << e.what() << "\n";
    return 1;
  }
  WindowServices services(scene);
  Input* input = session.TakesPlayerInput() ? &Input::Of(scene) : nullptr;
  RenderWorld::Of(scene);
  RenderSettings::Of(scene);

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  WindowState state;
  const std::optional<long long> frameLimit = session.FrameLimit(FrameLimit(options));
  long long frame = 0;
  for (bool goOn = true; goOn && !state.quit;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, *window, input, state);
    // Minimised: sleep on the event queue instead of drawing frames nobody sees. Nobody waits
    // for a frame either, so the store checkpoints now.
    if (state.hidden)
      if (SettingsStore* store = scene.services().settings) store->Checkpoint();
    services.SetHidden(state.hidden);
    while (state.hidden && !state.quit && SDL_WaitEvent(&event))
      HandleEvent(event, *window, input, state);
    services.SetHidden(state.hidden);
    if (state.quit) break;
    int width = 0, height = 0;
    window->DrawableSize(width, height);
    // No area to draw in (some window managers say so instead of minimising): no frames either.
    if (width <= 0 || height <= 0) {
      state.clockStale = true;
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    if (state.clockStale) {
      last = SDL_GetPerformanceCounter();
      state.clockStale = false;
    }

    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt =
        std::min(static_cast<double>(now - last) / ticksPerSecond, double{Time::kLongestFrame});
    last = now;
    Canvas* canvas = scene.GetSystem<Canvas>();
    if (canvas) canvas->SetScreenSize(width, height);
    const float seconds = session.BeforeFrame(frame, static_cast<float>(dt));
    scene.Frame(seconds);
    goOn = session.AfterFrame(frame, seconds);
    if (canvas) SyncSdlTextInput(*canvas);
    renderer->DrawScene(scene, width, height);

    ++frame;
    const bool lastFrame = frameLimit && frame >= *frameLimit;
    if (lastFrame && !options.screenshot.empty()) {
      if (!WritePng(options.screenshot, width, height, ReadFramePixels(width, height), &error)) {
        std::cerr << "swishline: " << error << "\n";
        return 1;
      }
    }
    window->Present();
    if (lastFrame) break;

    // Without vsync (or on a faster display) wait out the rest of the target frame.
    if (const int target = scene.time().TargetFrameRate(); target > 0) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
      const double wait = 1.0 / target - spent;
      // Rounded, not cut, to the millisecond, so the rate averages out at the target.
      if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(std::lround(wait * 1000.0)));
    }
  }
  windowSize.Remember(window->window());
  return session.End(frame);
}

}  // namespace swish
