// The yardstick of a window's cold start: SDL2 opens a 540x960 window with an OpenGL 3.3 core
// context, draws one triangle, reads the frame back, shows it and exits. The game's start to
// its first menu frame is measured against this (scripts/bench-start).
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <vector>

namespace {

// Runs straight through once, from window to exit, and reports through the exit status: 0 when the
// middle pixel shows the triangle, 1 when it does not or when SDL fails.
constexpr int kWidth = 540, kHeight = 960;

// The null length array tells OpenGL that the source ends at its terminating zero.
GLuint Shader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "minimal window: %s\n", SDL_GetError());
    return 1;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  // A failed window leaves the context null too, so one check covers both failures.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "minimal window: %s\n", SDL_GetError());
    return 1;
  }
  const GLuint program = glCreateProgram();
  // The corners come from a table indexed by gl_VertexID, so no vertex buffer is needed.
  glAttachShader(program,
                 Shader(GL_VERTEX_SHADER,
                        "#version 330 core\n"
                        "const vec2 corners[3] = vec2[](vec2(-1,-1), vec2(1,-1), vec2(0,1));\n"
                        "void main() { gl_Position = vec4(corners[gl_VertexID], 0, 1); }\n"));
  glAttachShader(program, Shader(GL_FRAGMENT_SHADER,
                                 "#version 330 core\nout vec4 color;\n"
                                 "void main() { color = vec4(1, 0.5, 0, 1); }\n"));
  glLinkProgram(program);
  // A core profile refuses to draw without a bound vertex array, even an empty one.
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  // Read before the swap, since the back buffer's contents are undefined after it; the call also
  // waits for the drawing to finish.
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  SDL_GL_SwapWindow(window);
  // Red byte of pixel (270, 480), at index (480 * 540 + 270) * 4 = 1037880: the triangle's red of
  // 1 reads as 255, the background's 0.1 as about 26.
  const bool drawn = pixels[(kHeight / 2 * kWidth + kWidth / 2) * 4] == 255;
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return drawn ? 0 : 1;
}
