/*
 * Draws a frame from a draw list: passes with a target of their own come first, since later quads
 * may sample them, then the others go to the window or an off-screen buffer. Passes up to the last
 * one with meshes go through a multisampled buffer, which is copied to the output before the rest
 * are drawn. Draw leaves the output bound, and ReadPixels reads from that binding.
 */
#include "Engine/Render/Display.h"

#include <algorithm>

#include "Engine/Render/Gl/BatchDrawer.h"
#include "Engine/Render/Gl/Framebuffer.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Runtime/Screen.h"

namespace Boltrix3D {

namespace {

// Shows beside the game in a wide window.
constexpr Color kBarColor = Color::Hex(0x11142e);

// Only the size is compared, so each pointer must be passed with the same kind every time.
GLuint FitToWindow(std::unique_ptr<Framebuffer>& framebuffer, Framebuffer::Kind kind) {
  if (!framebuffer || framebuffer->size() != Screen::WindowSize())
    framebuffer = std::make_unique<Framebuffer>(Screen::WindowSize(), kind);
  return framebuffer->name();
}

void DrawTextures(BatchDrawer& drawer, const DrawList& list) {
  for (const DrawPass& pass : list.passes) {
    RenderTexture* target = pass.view.target;
    if (!target) continue;
    target->BeginDrawing();
    drawer.Draw(list, pass, {Vec2(0), {target->size().width, target->size().height}});
  }
}

}  // namespace

Display::Display() : drawer_(std::make_unique<BatchDrawer>()) {
  glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
}

// Defined here because deleting the two forward-declared classes needs their full types.
Display::~Display() = default;

FrameStats Display::Draw(const DrawList& list, Target target) {
  drawer_->Begin(list);
  DrawTextures(*drawer_, list);
  const GLuint output = target == Target::Window ? 0 : FitToWindow(offScreen_, Framebuffer::Kind::Plain);

  // Only meshes need multisampling and depth. Whatever lies above the last of them goes straight to the output.
  std::size_t deepPasses = list.passes.size();
  while (deepPasses > 0 && list.passes[deepPasses - 1].meshBatchCount == 0) --deepPasses;
  // Mesh batch counts of 3, 0, 2 and 0 give deepPasses 3: the buffer is copied after pass 2, and
  // pass 3 goes straight to the output.
  glBindFramebuffer(GL_FRAMEBUFFER,
                    deepPasses > 0 ? FitToWindow(multisampled_, Framebuffer::Kind::MultisampledWithDepth) : output);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  for (std::size_t i = 0; i < list.passes.size(); ++i) {
    // Each pass gets a nearer slice of the depth range, which spares clearing it in between.
    const float slice = 1 / static_cast<float>(list.passes.size()), far = 1 - slice * static_cast<float>(i);
    // With four passes the first gets 0.75 to 1 and the last 0 to 0.25.
    glDepthRangef(far - slice, far);
    if (!list.passes[i].view.target) drawer_->Draw(list, list.passes[i], Screen::AreaInWindow());
    if (i + 1 != deepPasses) continue;
    const auto [width, height] = Screen::WindowSize();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
    // Only the draw binding has changed, so this still reads the multisampled buffer. Resolving
    // samples takes equal rectangles and cannot flip or scale.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, output);
  }
  return drawer_->stats();
}

void Display::Finish() const { glFinish(); }

Bitmap Display::ReadPixels() const {
  const auto [width, height] = Screen::WindowSize();
  const std::ptrdiff_t stride = std::ptrdiff_t{4} * width;
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(stride * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL's rows start at the bottom.
  const auto row = [&](int index) { return bitmap.pixels.begin() + stride * index; };
  // Of 5 rows, 0 swaps with 4 and 1 with 3; the middle one stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return bitmap;
}

}  // namespace Boltrix3D
