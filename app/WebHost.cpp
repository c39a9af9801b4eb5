#include "app/WebHost.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "app/Application.h"
#include "app/FrameLoop.h"
#include "app/HostFailure.h"
#include "app/WebProbe.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/WebStoreSync.h"

namespace swish {

namespace {

// A phone's ratio of 3 would draw nine pixels for each one of the page, for a picture the eye
// barely tells from a ratio of 2; and past about a 1080p frame the fill rate of a phone's (or a
// software) GPU, not the game, sets the frame rate.
constexpr double kMaxPixelRatio = 2.0;
constexpr double kMaxFramePixels = 1920.0 * 1080.0;

constexpr const char* kCanvas = "#canvas";

// The page may want to know that the run is over (a bot run in a test, say).
EM_JS(void, TellPageGameEnded, (int code), {
  if (Module.onGameEnd) Module.onGameEnd(code);
});

struct WebRun {
  std::unique_ptr<GameRun> game;
  std::unique_ptr<FrameLoop> loop;
};

// The canvas's backing store follows its size on the page (set by the page's style) times the
// capped pixel ratio; SDL's window follows the page size, so pointer positions scale to pixels.
void FitCanvas(GlWindow& window) {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  if (cssWidth < 1 || cssHeight < 1) return;
  const double ratio = std::min({emscripten_get_device_pixel_ratio(), kMaxPixelRatio,
                                 std::sqrt(kMaxFramePixels / (cssWidth * cssHeight))});
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window.window(), &windowWidth, &windowHeight);
  const int pageWidth = static_cast<int>(std::lround(cssWidth));
  const int pageHeight = static_cast<int>(std::lround(cssHeight));
  // SDL sets the backing store to the window's size on a resize of its own; ours comes after.
  if (windowWidth != pageWidth || windowHeight != pageHeight)
    SDL_SetWindowSize(window.window(), pageWidth, pageHeight);
  int backingWidth = 0, backingHeight = 0;
  emscripten_get_canvas_element_size(kCanvas, &backingWidth, &backingHeight);
  if (backingWidth != width || backingHeight != height)
    emscripten_set_canvas_element_size(kCanvas, width, height);
}

void Frame(void* argument) {
  auto* run = static_cast<WebRun*>(argument);
  FitCanvas(run->loop->window());
  if (run->loop->RunStep() != FrameLoop::Step::kDone) return;
  emscripten_cancel_main_loop();
  WatchForProbe(nullptr);
  const int code = run->loop->Finish();
  delete run;
  TellPageGameEnded(code);
}

}  // namespace

int RunWeb(std::unique_ptr<GameRun> game) {
  std::string error;
  std::unique_ptr<FrameLoop> loop =
      FrameLoop::Open(game->options, game->scene, *game->session, {.highDpi = false}, error);
  if (!loop) return HostFailed(error);
  if (SettingsStore* store = game->scene.services().settings) WebStoreSync::Keep(*store);
  // Owned by the frames from here on: the call returns before the first of them.
  auto* run = new WebRun{std::move(game), std::move(loop)};
  WatchForProbe(&run->game->scene);
  emscripten_set_main_loop_arg(Frame, run, 0, false);
  return 0;
}

}  // namespace swish
