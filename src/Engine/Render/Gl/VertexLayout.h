#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <vector>

namespace Boltrix3D {

// Floats, or bytes that the shader reads as 0 to 1.
struct VertexAttribute {
  GLint count;
  GLenum type;
};

// Makes and binds a vertex array with a vertex and an index buffer. The attributes lie in the vertex without gaps.
inline void CreateVertexArray(GLuint& vertexArray, GLuint (&buffers)[2], GLsizei stride,
                              std::initializer_list<VertexAttribute> attributes) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  GLuint location = 0;
  std::size_t offset = 0;
  for (const auto [count, type] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
    offset += count * (type == GL_FLOAT ? sizeof(float) : 1);
  }
}

template <class T>
void FillBuffer(GLenum target, const std::vector<T>& contents, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(contents.size() * sizeof(T)), contents.data(), usage);
}

// Where an index lies in the bound index buffer, in the form that draw calls want.
inline const void* IndexOffset(std::size_t index) { return reinterpret_cast<const void*>(index * sizeof(GLuint)); }

}  // namespace Boltrix3D
