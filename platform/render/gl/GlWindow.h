#pragma once
// GlWindow: an SDL2 window with a current OpenGL 3.3 core context, the only way this program
// opens a window. The desktop host, the screenshot tests and the draw benchmark use it.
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
};

class GlWindow {
 public:
  // Null, with the reason in `error`, when there is no display or no OpenGL 3.3 core context.
  static std::unique_ptr<GlWindow> Open(const GlWindowOptions& options, std::string* error);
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
