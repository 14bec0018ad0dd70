/*
 * Allocates the texture storage and framebuffer on the first BeginDrawing, then binds and clears
 * that framebuffer on every call.
 */
#include "Engine/Render/RenderTexture.h"

#include <GLES3/gl3.h>

namespace Boltrix3D {

RenderTexture::~RenderTexture() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTexture::BeginDrawing() {
  if (!framebuffer_) {
    // Mip level 0 is the last one, matching the single level of storage allocated next.
    Create(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.width, size_.height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
  }
  constexpr GLfloat kTransparent[4] = {};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glClearBufferfv(GL_COLOR, 0, kTransparent);
}

}  // namespace Boltrix3D
