#pragma once

#include <GLES3/gl3.h>

// The headers of this folder are the renderer's own: they are the only ones that show OpenGL.

namespace bk::gl {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &_name); }
  ~Name() { Delete(1, &_name); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Each kind of texture has a unit to itself.
enum class Unit : GLint { Pages, Glow, Light, Field, Noise };

inline void Bind(Unit unit, GLenum target, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLint>(unit));
  glBindTexture(target, texture);
}

/// For the texture that was bound last.
inline void SetSampling(GLenum target, GLint wrap, GLint minifying = GL_LINEAR) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace bk::gl
