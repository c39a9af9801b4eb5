/*
 * Compiles two shader stages, links them into one program and caches where its uniforms live. The
 * constructor either leaves a linked program or throws with the driver's log, having deleted the
 * GL objects it made. Setting by name goes through Uniform to a location and then to the static
 * overloads, which write to whichever program is current, so Use must come first.
 */
#include "platform/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace swish {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zeroed byte, so that a reported length of 0 still yields an empty, terminated
  // string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return std::string(log.data());
}

GLuint CompileStage(GLenum stage, const char* source, const std::string& name) {
  const GLuint shader = glCreateShader(stage);
  // Every shader is written for the one GLSL header of the build's OpenGL.
  const char* const parts[] = {kGlslHeader, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader " + name + " does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
  const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, std::string(name) + ".vert");
  GLuint fragment = 0;
  try {
    fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, std::string(name) + ".frag");
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader has to be freed
    // here.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // While attached, the shaders are only marked for deletion; GL frees them along with the
  // program, also when the link has failed.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = InfoLog(program_, true);
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader ") + name + " does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

// A name that is no active uniform of the linked program gives -1, which is cached like any other
// location; GL silently ignores values set at -1.
GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it == uniforms_.end())
    it = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
  return it->second;
}

void GlProgram::Set(const char* name, const Vec3& value) { Set(Uniform(name), value); }
void GlProgram::Set(const char* name, const Vec4& value) { Set(Uniform(name), value); }
void GlProgram::Set(const char* name, const glm::mat3& value) { Set(Uniform(name), value); }
void GlProgram::Set(const char* name, const Mat4& value) { Set(Uniform(name), value); }

void GlProgram::Set(GLint location, const Vec3& value) {
  glUniform3fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const Vec4& value) {
  glUniform4fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::mat3& value) {
  // No transpose: glm stores matrices column by column, as GL reads them.
  glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const Mat4& value) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace swish
