#include "platform/render/gl/GlWindow.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif
#include "platform/render/gl/GlApi.h"

namespace swish {

std::unique_ptr<GlWindow> GlWindow::Open(const GlWindowOptions& options, std::string& error,
                                         const std::function<void()>& videoStarted) {
  const auto fail = [&](const std::string& what) {
    error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video does not start");
  // With no display SDL falls back to drivers that show nothing; only take them when asked to.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no X11 or Wayland server found";
    return nullptr;
  }
  if (videoStarted) videoStarted();

  std::unique_ptr<GlWindow> window(new GlWindow());
#ifdef __EMSCRIPTEN__
  // WebGL 2: SDL refuses any other context attributes in the browser.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  constexpr const char* kContext = "no WebGL 2 context";
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  constexpr const char* kContext = "no OpenGL 3.3 core context";
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window->window_ = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->window_) return fail("cannot open a window");
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) return fail(kContext);
  // Adaptive vsync first: it tears rather than halving the rate on a late frame.
  window->vsync_ =
      options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
#ifndef __EMSCRIPTEN__
  if (epoxy_gl_version() < 33) {
    error = "no OpenGL 3.3 core context (the driver offers less)";
    return nullptr;
  }
#endif
  return window;
}

GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last subsystem gone: let SDL release what it holds for the whole program (D-Bus).
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void GlWindow::DrawableSize(int& width, int& height) const {
#ifdef __EMSCRIPTEN__
  // The canvas's back buffer, which the web host sizes at the page's pixel ratio.
  emscripten_get_canvas_element_size("#canvas", &width, &height);
#else
  SDL_GL_GetDrawableSize(window_, &width, &height);
#endif
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace swish
