#include "app/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <iostream>

#include "app/FrameTimes.h"
#include "app/HostFailure.h"
#include "app/bot/PlaySession.h"
#include "app/bot/ScreenReader.h"
#include "game/flow/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SdlSpeakers.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#ifdef __EMSCRIPTEN__
#include "platform/services/WebHaptics.h"
#else
#include "platform/services/SdlHaptics.h"
#endif
#include "platform/services/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SdlTextEditing.h"
#ifdef __EMSCRIPTEN__
#include "platform/ui/WebTextEditing.h"
#endif

namespace swish {

// The phone's motor in the browser, a controller's rumble on the desktop.
#ifdef __EMSCRIPTEN__
using WindowHaptics = WebHaptics;
#else
using WindowHaptics = SdlHaptics;
#endif

// Services the window provides for as long as it is open, put back as they were after. Like the
// sound's device, a controller's rumble is taken up once the first frame is out: starting SDL's
// game controllers (the joysticks' scan) is no part of the way to it.
class WindowServices {
 public:
  explicit WindowServices(Scene& scene) : scene_(scene), previous_(scene.services().haptics) {
    if (Audio* audio = scene.services().audio)
      speakers_ = std::make_unique<SdlSpeakers>(*audio, scene.services().log);
  }
  WindowServices(const WindowServices&) = delete;
  WindowServices& operator=(const WindowServices&) = delete;
  ~WindowServices() { scene_.services().haptics = previous_; }

  // Minimised: the sound holds, and goes on where it was when the window is back. Called on
  // every step, it also hears how the opening of the sound output went.
  void SetHidden(bool hidden) {
    if (!haptics_ && ++steps_ == 2) {
      haptics_ = std::make_unique<WindowHaptics>();
      scene_.services().haptics = haptics_.get();
    }
    if (!speakers_) return;
    speakers_->Poll();
    speakers_->SetPaused(hidden);
  }

 private:
  Scene& scene_;
  Haptics* previous_;
  int steps_ = 0;
  std::unique_ptr<WindowHaptics> haptics_;  // from the second step on
  std::unique_ptr<SdlSpeakers> speakers_;
};

std::unique_ptr<FrameLoop> FrameLoop::Open(const Options& options, Scene& scene,
                                           PlaySession& session, const GlWindowOptions& window,
                                           std::string& error, const std::function<void()>& setUp) {
  // Most of a window's opening is the loading of the GL driver, which needs nothing of the scene:
  // the scene is built meanwhile, and its first frame run (the menu's set-up, the UI's layout and
  // the glyphs it needs), at the window's opening size; should the window get another, the first
  // step lays the UI out again. Open waits for the worker on every path (the future std::async
  // returns waits as it is destroyed).
  std::unique_ptr<FrameLoop> loop(new FrameLoop(options, scene, session));
  std::future<void> built;
  const auto build = [&] {
    if (!setUp) return;
    FrameLoop& self = *loop;
    built = std::async(
        std::launch::async, [&self, &setUp, width = window.width, height = window.height] {
          setUp();
          self.AddRenderSystems();
          self.firstFrameRun_ =
              self.RunScene(static_cast<float>(1.0 / kFramesPerSecond), width, height);
        });
  };
  std::string why;
  loop->window_ = GlWindow::Open(window, why, build);
  if (!loop->window_) {
    error = "no display: run with --headless (" + why + ")";
    return nullptr;
  }
  loop->renderer_ = GlRenderer::Create(why);
  if (!loop->renderer_) {
    error = "cannot draw: " + why;
    return nullptr;
  }
  if (built.valid()) built.get();
  loop->services_ = std::make_unique<WindowServices>(scene);
  loop->input_ = session.TakesPlayerInput() ? &Input::Of(scene) : nullptr;
  if (!setUp) loop->AddRenderSystems();
  loop->frameLimit_ = session.FrameLimit(FrameLimit(options));
  if (!options.frameTimes.empty()) {
    loop->frameTimes_ = FrameTimes::Open(options.frameTimes, error);
    if (!loop->frameTimes_) return nullptr;
    loop->screen_ = std::make_unique<ScreenReader>(scene);
  }
  loop->last_ = SDL_GetPerformanceCounter();
  return loop;
}

FrameLoop::FrameLoop(const Options& options, Scene& scene, PlaySession& session)
    : options_(options), scene_(scene), session_(session) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::AddRenderSystems() {
  RenderWorld::Of(scene_);
  RenderSettings::Of(scene_);
}

bool FrameLoop::RunScene(float seconds, int width, int height) {
  Canvas* canvas = scene_.GetSystem<Canvas>();
  if (canvas) canvas->SetScreenSize(width, height);
  const float paced = session_.BeforeFrame(frame_, seconds);
  scene_.Frame(paced);
  const bool goOn = session_.AfterFrame(frame_, paced);
  if (canvas) canvas->drawList();
  return goOn;
}

void FrameLoop::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) state_.quit = true;
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        state_.quit = true;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        state_.hidden = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
        if (state_.hidden) state_.clockStale = true;
        state_.hidden = false;
        break;
      default:
        break;
    }
  }
  // Pointer, touch and text events go to the game's input, unless it plays a recording.
  if (!input_) return;
  int width = 0, height = 0, drawableWidth = 0, drawableHeight = 0;
  SDL_GetWindowSize(window_->window(), &width, &height);
  window_->DrawableSize(drawableWidth, drawableHeight);
  const Vec2 drawable(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
  const Vec2 windowToPixels = width > 0 && height > 0 ? drawable / Vec2(static_cast<float>(width),
                                                                        static_cast<float>(height))
                                                      : Vec2(1.0f);
  FeedSdlEvent(event, *input_, windowToPixels, drawable);
  FeedSdlEditingKey(event, *input_);
}

FrameLoop::Step FrameLoop::RunStep() {
  const Uint64 started = SDL_GetPerformanceCounter();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  if (state_.quit) return Step::kDone;
  services_->SetHidden(state_.hidden);
  if (state_.hidden) {
    // Nobody waits for a frame while hidden, so the store checkpoints now.
    if (SettingsStore* store = scene_.services().settings) store->Checkpoint();
    return Step::kHidden;
  }
  int width = 0, height = 0;
  window_->DrawableSize(width, height);
  // No area to draw in (some window managers say so instead of minimising): no frames either.
  if (width <= 0 || height <= 0) {
    state_.clockStale = true;
    return Step::kNoArea;
  }
  if (state_.clockStale) {
    last_ = SDL_GetPerformanceCounter();
    state_.clockStale = false;
  }

  const Uint64 now = SDL_GetPerformanceCounter();
  const double dt = std::min(
      static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency()),
      double{Time::kLongestFrame});
  last_ = now;
  Canvas* canvas = scene_.GetSystem<Canvas>();
  bool goOn = true;
  if (firstFrameRun_) {
    goOn = *firstFrameRun_;
    firstFrameRun_.reset();
    if (canvas) canvas->SetScreenSize(width, height);  // lays the UI out again at another size
  } else {
    goOn = RunScene(static_cast<float>(dt), width, height);
  }
#ifdef __EMSCRIPTEN__
  // A canvas opens no phone keyboard: the page's hidden input stands in for the field.
  if (canvas) SyncWebTextInput(*canvas, input_);
#else
  if (canvas) SyncSdlTextInput(*canvas);
#endif
  renderer_->DrawScene(scene_, width, height);

  ++frame_;
  const bool lastFrame = frameLimit_ && frame_ >= *frameLimit_;
  if (lastFrame && !options_.screenshot.empty()) {
    std::string error;
    if (!WritePng(options_.screenshot, width, height, ReadFramePixels(width, height), &error)) {
      screenshotError_ = error;
      return Step::kDone;
    }
  }
  window_->Present();
  if (frameTimes_) TimeFrame(started);
  return goOn && !lastFrame ? Step::kDrawn : Step::kDone;
}

void FrameLoop::TimeFrame(std::uint64_t started) {
  // A software driver draws on threads of its own, maybe after the swap has returned: the frame
  // is over when they are done with it, not before.
  glFinish();
  const double milliseconds = static_cast<double>(SDL_GetPerformanceCounter() - started) * 1000.0 /
                              static_cast<double>(SDL_GetPerformanceFrequency());
  FrameShown shown;
  if (GameObject* holder = scene_.FindWithTag("gamemanager"))
    if (const auto* game = holder->GetComponent<GameManager>())
      shown.environment = game->GetEnvironmentShown();
  // Play: a race's or a duel's panel, with the coins at most; any other panel up is a screen of
  // its own (the menu, a shop, a level's end).
  const PanelSet up = screen_->PanelsUp();
  const bool playing =
      (up.Has(Panel::Game) || up.Has(Panel::BossFight)) &&
      up.Without(Panel::Game).Without(Panel::BossFight).Without(Panel::Coin).bits == 0;
  shown.menu = screen_->HasPanels() && !playing;
  frameTimes_->Add(milliseconds, shown);
}

void FrameLoop::WaitWhileHidden() {
  SDL_Event event;
  while (state_.hidden && !state_.quit && SDL_WaitEvent(&event)) HandleEvent(event);
}

int FrameLoop::TargetFrameRate() const { return scene_.time().TargetFrameRate(); }

int FrameLoop::Finish() {
  services_.reset();
  if (!screenshotError_.empty()) return HostFailed(screenshotError_);
  const int code = session_.End(frame_);
  if (!frameTimes_) return code;
  frameTimes_->WriteSummary(std::cout);
  const std::string error = frameTimes_->Close();
  return error.empty() ? code : HostFailed(error);
}

}  // namespace swish
