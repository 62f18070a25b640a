#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/base/color.h"
#include "engine/render/gl/objects.h"

namespace bk::gl {

/// A linked pair of shaders. A uniform that it lacks is ignored.
class Program {
 public:
  /// Throws StartupError when the driver refuses them.
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  ~Program() { glDeleteProgram(_name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(_name); }

  // For the program in use.
  void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, glm::vec4 v) const { glUniform4f(Find(uniform), v.x, v.y, v.z, v.w); }
  void Set(const char* uniform, Unit unit) const { glUniform1i(Find(uniform), static_cast<GLint>(unit)); }
  void SetRgb(const char* uniform, Color color) const { glUniform3f(Find(uniform), color.r, color.g, color.b); }

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

  GLuint _name = glCreateProgram();
};

}  // namespace bk::gl
