#pragma once
// The OpenGL the renderer draws with, and the GLSL header its shaders are compiled under: 3.3
// core through libepoxy on the desktop; WebGL 2 (OpenGL ES 3.0) in the browser, whose shaders
// also say the precision they compute at.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace swish {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kGlslHeader = "#version 330 core\n";
#endif

}  // namespace swish
