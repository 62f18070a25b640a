/*
 * Compiles a vertex and a fragment shader and links them into one program. Attach handles each
 * stage, and RequireSuccess follows each compile and the link, so a failure of any of them ends in
 * a StartupError that carries the driver's log.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "platform/startup_error.h"

namespace bk::gl {
namespace {

void RequireSuccess(GLuint name, GLenum status, decltype(glGetShaderiv) getValue, decltype(glGetShaderInfoLog) getLog) {
  GLint succeeded = GL_FALSE;
  getValue(name, status, &succeeded);
  if (succeeded == GL_TRUE) return;
  std::array<char, 512> log{};
  getLog(name, log.size(), nullptr, log.data());
  throw platform::StartupError(std::string("The graphics driver refused a shader: ") + log.data());
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lives on for as long as it is attached.
  glDeleteShader(shader);
  // Still a valid name: deletion only marks an attached shader, so its status and log can be read
  // here.
  RequireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
  Attach(_name, GL_VERTEX_SHADER, vertexSource);
  Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_name);
  RequireSuccess(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

}  // namespace bk::gl
