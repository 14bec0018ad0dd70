/*
 * Compiles and links two shader files into a GL program and feeds it the view transform. The
 * constructor attaches both stages before linking and looks up the uniforms afterwards, since
 * locations exist only in a linked program.
 */
#include "Engine/Render/Gl/Program.h"

#include <fmt/core.h>

#include "Engine/Assets/Files.h"

namespace Boltrix3D {

Program::Program(std::string_view vertexFile, std::string_view fragmentFile) : name_(glCreateProgram()) {
  Attach(GL_VERTEX_SHADER, vertexFile);
  Attach(GL_FRAGMENT_SHADER, fragmentFile);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(fmt::format("the shaders {} and {} do not link", vertexFile, fragmentFile));
  scale_ = glGetUniformLocation(name_, "viewScale");
  offset_ = glGetUniformLocation(name_, "viewOffset");
}

void Program::Use(Vec3 scale, Vec3 offset) const {
  glUseProgram(name_);
  // glUniform writes to the program in use, so glUseProgram comes first.
  glUniform3fv(scale_, 1, &scale.x);
  glUniform3fv(offset_, 1, &offset.x);
}

void Program::Attach(GLenum stage, std::string_view file) const {
  std::string source = "#version 300 es\nprecision highp float;\n";
  if (stage == GL_VERTEX_SHADER) source += ReadPackaged("shaders/View.glsl");
  // Line numbers in compile errors then count from the top of the file itself.
  source += "#line 1\n" + ReadPackaged(fmt::format("shaders/{}", file));
  const char* text = source.c_str();

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  char message[1024] = {};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(name_, shader);
  // GL keeps an attached shader until the program is deleted.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, message));
}

}  // namespace Boltrix3D
