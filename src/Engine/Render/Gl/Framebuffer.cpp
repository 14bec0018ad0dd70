/*
 * Allocates a framebuffer's storage at a fixed size and leaves it bound, so callers must bind the
 * target they want afterwards.
 */
#include "Engine/Render/Gl/Framebuffer.h"

namespace Boltrix3D {

Framebuffer::Framebuffer(PixelSize size, Kind kind) : size_(size) {
  // Zero samples gives plain storage through the same call.
  const GLsizei samples = kind == Kind::Plain ? 0 : 4;
  const auto attach = [&](GLuint renderbuffer, GLenum attachment, GLenum format) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
  };
  glGenFramebuffers(1, &name_);
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glGenRenderbuffers(2, renderbuffers_);
  attach(renderbuffers_[0], GL_COLOR_ATTACHMENT0, GL_RGBA8);
  // A plain buffer leaves the second name without storage.
  if (kind == Kind::MultisampledWithDepth) attach(renderbuffers_[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &name_);
  glDeleteRenderbuffers(2, renderbuffers_);
}

}  // namespace Boltrix3D
