#include "app/DesktopHost.h"

#include <SDL.h>

#include <cmath>

#include "app/FrameLoop.h"
#include "app/HostFailure.h"
#include "app/WindowSizeMemory.h"
#include "platform/scene/Scene.h"

namespace swish {

int RunDesktop(const Options& options, Scene& scene, PlaySession& session,
               const std::function<void()>& setUp, const std::function<int(int)>& end) {
  WindowSizeMemory windowSize(scene.services().settings, scene.services().log);
  GlWindowOptions window;
  const WindowSize opening = windowSize.OpeningSize(options.window, {window.width, window.height});
  window.width = opening.width;
  window.height = opening.height;
  std::string error;
  const std::unique_ptr<FrameLoop> loop =
      FrameLoop::Open(options, scene, session, window, error, setUp);
  if (!loop) return HostFailed(error);
  for (;;) {
    const Uint64 started = SDL_GetPerformanceCounter();
    const FrameLoop::Step step = loop->RunStep();
    if (step == FrameLoop::Step::kDone) break;
    // Minimised: sleep on the event queue instead of drawing frames nobody sees.
    if (step == FrameLoop::Step::kHidden) {
      loop->WaitWhileHidden();
      continue;
    }
    if (step == FrameLoop::Step::kNoArea) {
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    // Without vsync (or on a faster display) wait out the rest of the target frame.
    if (const int target = loop->TargetFrameRate(); target > 0) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - started) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
      const double wait = 1.0 / target - spent;
      // Rounded, not cut, to the millisecond, so the rate averages out at the target.
      if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(std::lround(wait * 1000.0)));
    }
  }
  windowSize.Remember(loop->window().window());
  return end(loop->Finish());
}

}  // namespace swish
