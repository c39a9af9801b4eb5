/*
 * Turns a recorded GL error into an exception.
 */
#include "platform/render/gl/GlCheck.h"

#ifndef NDEBUG
#include <stdexcept>
#include <string>

#include "platform/render/gl/GlApi.h"

namespace swish {

void CheckGl(const char* where) {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  // Drains the other recorded errors, so a later check does not report them.
  while (glGetError() != GL_NO_ERROR) {
  }
  throw std::logic_error(std::string("OpenGL error 0x") + std::to_string(error) + " in " + where);
}

}  // namespace swish
#endif
