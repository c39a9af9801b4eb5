#pragma once
// GlProgram: a linked vertex + fragment shader pair with its uniforms looked up by name. What
// is set on every draw is looked up once (Uniform) and set by its location. The sources start
// below the GLSL header (GlApi.h), which the program puts in front of them.
#include <string>
#include <unordered_map>

#include "platform/render/gl/GlApi.h"
#include "platform/scene/Math.h"

namespace swish {

class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log when the sources do not build.
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* name);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name);

  void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
  void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
  void Set(const char* name, const Vec3& value);
  void Set(const char* name, const Vec4& value);
  void Set(const char* name, const glm::mat3& value);
  void Set(const char* name, const Mat4& value);

  static void Set(GLint location, int value) { glUniform1i(location, value); }
  static void Set(GLint location, float value) { glUniform1f(location, value); }
  static void Set(GLint location, const Vec3& value);
  static void Set(GLint location, const Vec4& value);
  static void Set(GLint location, const glm::mat3& value);
  static void Set(GLint location, const Mat4& value);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace swish
