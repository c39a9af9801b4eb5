#pragma once
// GlWindow: an SDL2 window with a current OpenGL 3.3 core context (WebGL 2 in the browser: the
// page's canvas), the only way this program opens a window. The hosts, the screenshot tests
// and the draw benchmark use it.
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace swish {

struct GlWindowOptions {
  const char* title = "Swishline";
  int width = 540;  // window units; portrait like a phone
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  // The back buffer at the display's pixels rather than the window's units. The web host sizes
  // the canvas's back buffer itself.
  bool highDpi = true;
};

class GlWindow {
 public:
  // Null, with the reason in `error`, when there is no display or no OpenGL 3.3 core context
  // (WebGL 2). `videoStarted`, when given, is called once SDL's video is up, before the window
  // and its context are made (the GL driver loads then): SDL sets the C locale for a moment while
  // its video starts, so work on other threads that writes or reads numbers may begin only after.
  static std::unique_ptr<GlWindow> Open(const GlWindowOptions& options, std::string& error,
                                        const std::function<void()>& videoStarted = {});
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* window() const { return window_; }
  // The size of the back buffer in pixels (more than the window's size on a high-DPI screen).
  void DrawableSize(int& width, int& height) const;
  // Whether presenting waits for the display's refresh.
  bool vsync() const { return vsync_; }
  void Present();

 private:
  GlWindow() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool vsync_ = false;
};

}  // namespace swish
