/*
 * Times a fixed scene drawn with direct GL calls, as a yardstick for the game's own drawing. One
 * program and one sphere buffer are bound once and stay bound, so a frame only clears, sets a
 * uniform, draws twice and resolves the samples. Each frame waits for the GPU to finish, and the
 * mean over the timed frames is returned.
 */
#include "bench/BareFrame.h"

#include <GLES3/gl3.h>

#include "Engine/Render/Gl/Framebuffer.h"
#include "Engine/Runtime/Host.h"
#include "driver/Driver.h"
#include "driver/Stopwatch.h"

namespace Boltrix3D {

namespace {

constexpr PixelSize kSize{540, 960};
constexpr int kFrames = 200;

// `gl_InstanceID` alone places a sphere, so no instance buffer is needed. Centres stay within 0.7,
// 0.5 and 0.3 of the origin, so even the larger size of 0.18 reaches only 0.88 and nothing is
// clipped.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 point; uniform float size; out vec3 normal;
void main() {
  float i = float(gl_InstanceID);
  normal = point;
  gl_Position = vec4(point * size + vec3(sin(i * 7.) * .7, cos(i * 3.) * .5, sin(i) * .3), 1);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float; in vec3 normal; out vec4 colour;
void main() {
  float light = max(dot(normalize(normal), vec3(.3, .6, -.7)), 0.);
  colour = vec4(vec3(.9, .3, .2) * (.4 + light) + pow(light, 24.), 1);
})";

GLuint UseProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] :
       {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
  return program;
}

// Returns its number of vertices.
GLsizei BindSphere() {
  // Two triangles for each cell of the grid. 16 x 10 cells of six corners give 960 vertices, or
  // 320 triangles, and the 40 + 120 instances bring that to 51,200.
  constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<Vec3> points;
  for (int around = 0; around < 16; ++around)
    for (int down = 0; down < 10; ++down)
      for (const Vec2 corner : kCorners) {
        const Vec2 angles = glm::radians((Vec2(around, down) + corner) * Vec2(22.5f, 18));
        points.emplace_back(glm::cos(angles.x) * glm::sin(angles.y), glm::cos(angles.y),
                            glm::sin(angles.x) * glm::sin(angles.y));
      }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(Vec3)), points.data(), GL_STATIC_DRAW);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(0);
  return static_cast<GLsizei>(points.size());
}

}  // namespace

double BareFrameMs() {
  // Only for its GL context, which takes everything made here with it.
  const Driver driver;
  Host::services().window->BeginDrawing();
  const Framebuffer multisampled(kSize, Framebuffer::Kind::MultisampledWithDepth),
      output(kSize, Framebuffer::Kind::Plain);
  const GLint size = glGetUniformLocation(UseProgram(), "size");
  const GLsizei vertices = BindSphere();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glViewport(0, 0, kSize.width, kSize.height);

  const auto drawFrame = [&] {
    // This binds the framebuffer for reading as well as for drawing. The later bind replaces only
    // the drawing side, so the blit reads the samples from here.
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.name());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUniform1f(size, 0.18f);
    glDrawArraysInstanced(GL_TRIANGLES, 0, vertices, 40);
    glUniform1f(size, 0.04f);
    glDrawArraysInstanced(GL_TRIANGLES, 0, vertices, 120);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output.name());
    glBlitFramebuffer(0, 0, kSize.width, kSize.height, 0, 0, kSize.width, kSize.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Without this the stopwatch would time the queuing of commands and not the GPU's work.
    glFinish();
  };
  drawFrame();  // compiles the pipeline
  const Stopwatch stopwatch;
  for (int frame = 0; frame < kFrames; ++frame) drawFrame();
  return stopwatch.Milliseconds() / kFrames;
}

}  // namespace Boltrix3D
